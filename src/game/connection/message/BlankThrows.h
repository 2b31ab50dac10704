#pragma once

#include <deque>
#include <optional>

#include "game/app/Singleton.h"
#include "platform/Handle.h"

namespace game::message {

/// The rolls that can't be played. Each is shown, and passes the turn, a moment after its message.
///
/// A link that has stalled delivers several messages at once. One that was sent after a waiting roll must not
/// be undone by it, so such a message calls `settle` first.
class BlankThrows : public Singleton<BlankThrows> {
public:
    struct Throw {
        int die1 = 0;
        int die2 = 0;
        int rollerSeat = 0;
        int nextSeat = 0;
    };

    void add(Throw blank);
    /// Shows all that are waiting, now and in order.
    void settle();
    /// Whose turn it will be when all have been shown; nothing when none waits.
    std::optional<int> nextSeat() const;

private:
    friend Singleton;
    BlankThrows() = default;

    void showOldest();

    struct Waiting {
        Throw blank;
        platform::Handle timer;
    };
    std::deque<Waiting> _waiting;
};

}  // namespace game::message
