#pragma once

#include "game/piece/Checker.h"
#include "game/piece/Stack.h"

namespace game {

class CollectedCheckerSlot;

/// The pictures of the checkers on one slot. A checker belongs to the slot from the moment it is added; while it
/// flies or is dragged it is drawn in the board's air layer, above everything else.
class Slot : public engine::Node {
public:
    /// The two tray slots hand their arrived checkers over to a `tray`.
    Slot(SlotIndex id, engine::Node& air, CollectedCheckerSlot* tray);

    const Stack& stack() const { return _stack; }
    int getCheckersCount() const { return _stack.size(); }
    /// Bottom first.
    const std::vector<std::shared_ptr<Checker>>& checkers() const { return _checkers; }

    /// A checker that is on the board flies here; one that is not appears in place.
    void addChecker(std::shared_ptr<Checker> checker);
    /// The top checker stays where it is drawn, in the air.
    std::shared_ptr<Checker> popChecker();

    /// Raises the top checker into the air.
    Checker& liftChecker();
    /// Lets the top checker fly to its place.
    void settleChecker();
    /// Hints the top checker, if there is one.
    void showHint();

private:
    void checkerMoved(Checker& checker);
    void updateTray();

    SlotIndex _id;
    engine::Node& _air;
    CollectedCheckerSlot* _tray;
    Stack _stack;
    std::vector<std::shared_ptr<Checker>> _checkers;
};

}  // namespace game
