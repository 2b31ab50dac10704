#pragma once

#include <optional>

#include "engine/Node.h"
#include "game/piece/util/Ways.h"

namespace game {

class BoardView;
class Checker;

/// Turns touches on the board into moves. One checker is dragged at a time: further fingers are ignored.
class CheckerDrag {
public:
    /// What the drag needs of the game.
    class Referee {
    public:
        /// Where the top checker of a slot may go, or nothing if it may not be picked up now.
        virtual std::optional<Ways> showWay(SlotIndex from) const = 0;
        /// The dragged checker was let go at `to`, one of its ways, or else at no way at all.
        virtual void relocateMe(SlotIndex from, std::optional<SlotIndex> to) = 0;

    protected:
        ~Referee() = default;
    };

    CheckerDrag(BoardView& view, Referee& referee);

    /// Puts the dragged checker back, if there is one; the rest of its touch does nothing.
    void cancel();

private:
    struct Grip {
        int touch;
        SlotIndex activeSlot;
        Ways ways;
        Checker* activeChecker;
    };

    void touched(const engine::Touch& touch);
    void begin(int touch, engine::Point point);
    void drop();

    BoardView& _view;
    Referee& _referee;
    std::optional<Grip> _grip;
    engine::Handle _listener;
};

}  // namespace game
