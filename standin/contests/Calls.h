#pragma once

#include <functional>
#include <map>

#include "platform/Handle.h"
#include "standin/Options.h"
#include "standin/table/Terms.h"

namespace standin {

class Table;
struct World;

/// Brings the two players of a challenge or of a tournament game to a private table: the host is called to open
/// it, then the guest to join it. A call stands until their game begins or its time is up.
class Calls {
public:
    struct Appointment {
        int host = 0;
        int guest = 0;
        Terms terms;
        /// Hears the winner of the one game that is then played. Without it they may play as often as they like.
        std::function<void(int winner)> decided;
        /// Hears who is to blame when the time is up.
        std::function<void(int absent)> missed;
    };

    explicit Calls(World& world) : _world(world) {}

    /// Replaces an earlier challenge call of either player.
    void make(Appointment appointment);
    /// Opens the table that this host was called to open, on the agreed terms; null without such a call.
    Table* openTable(int host, int tournamentId, int zone);
    /// Repeats the calls that a player who was offline has yet to follow.
    void remind(int pid);

private:
    enum Status { WITHDRAWN = -1, OPEN_TABLE = 1, WAIT = 2, JOIN_TABLE = 3 };
    struct Call : Appointment {
        Milliseconds deadline = 0;
        int gameId = -1;
        platform::Handle expiry;
        platform::Handle sparringArrival;
    };

    Table& open(int id, int zone);
    void openAsSparringHost(int id);
    void announce(const Call& call, int pid);
    void send(const Call& call, int pid, Status status);
    void expire(int id);

    World& _world;
    std::map<int, Call> _calls;
    int _lastId = 0;
};

}  // namespace standin
