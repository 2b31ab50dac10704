#pragma once

#include <string>
#include <vector>

namespace net {

struct Room {
    int id = -1;
    int zoneId = -1;
    std::string zoneName;
};

/// The rooms that the player is in, and through them the names of their zones.
class ZoneRegistry {
public:
    void add(Room room);
    void remove(int roomId);
    void clear() { _rooms.clear(); }

    /// Null for a room that the player is not in.
    const Room* room(int roomId) const;
    /// Empty for an unknown zone.
    std::string zoneName(int zoneId) const;

private:
    std::vector<Room> _rooms;
};

}  // namespace net
