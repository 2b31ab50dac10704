#include "net/ZoneRegistry.h"

namespace net {
namespace {

/// A player is in two rooms at most; the rest is room for a server that omits leave events.
constexpr std::size_t MAX_ROOMS = 16;

}  // namespace

void ZoneRegistry::add(Room room) {
    remove(room.id);
    if (_rooms.size() == MAX_ROOMS) _rooms.erase(_rooms.begin());
    _rooms.push_back(std::move(room));
}

void ZoneRegistry::remove(int roomId) {
    std::erase_if(_rooms, [roomId](const Room& room) { return room.id == roomId; });
}

const Room* ZoneRegistry::room(int roomId) const {
    for (const Room& room : _rooms) {
        if (room.id == roomId) return &room;
    }
    return nullptr;
}

std::string ZoneRegistry::zoneName(int zoneId) const {
    for (const Room& room : _rooms) {
        if (room.zoneId == zoneId) return room.zoneName;
    }
    return {};
}

}  // namespace net
