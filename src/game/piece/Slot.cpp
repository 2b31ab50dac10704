/*
 * Keeps the checker pictures of one slot in step with a compact stack of their sides. The stack
 * and the list of checkers change together at once, while a picture becomes a child of the slot
 * only when it arrives. Lifting and popping need at least one checker, as neither tests for an
 * empty slot.
 */
#include "game/piece/Slot.h"

#include "game/piece/BoardGeometry.h"
#include "game/piece/CollectedCheckerSlot.h"

namespace game {

Slot::Slot(SlotIndex id, engine::Node& air, CollectedCheckerSlot* tray)
    : Node("Slot"), _id(id), _air(air), _tray(tray) {
    setVisible(tray == nullptr);
}

void Slot::addChecker(std::shared_ptr<Checker> checker) {
    _stack.push(checker->type());
    Checker& added = *_checkers.emplace_back(std::move(checker));
    if (added.parent() != nullptr) {
        settleChecker();
    } else {
        added.jumpTo(geometry::checkerPlace(_id, _stack.size() - 1));
        checkerMoved(added);
    }
}

std::shared_ptr<Checker> Slot::popChecker() {
    liftChecker();
    std::shared_ptr<Checker> checker = std::move(_checkers.back());
    _checkers.pop_back();
    _stack.pop();
    return checker;
}

Checker& Slot::liftChecker() {
    Checker& checker = *_checkers.back();
    checker.jumpTo(checker.position());
    checker.hideHint();
    _air.addChild(checker);
    updateTray();
    return checker;
}

void Slot::settleChecker() {
    Checker& checker = *_checkers.back();
    checker.flyTo(geometry::checkerPlace(_id, _stack.size() - 1), [this, &checker] { checkerMoved(checker); });
}

void Slot::showHint() {
    if (!_checkers.empty()) _checkers.back()->showHint();
}

void Slot::checkerMoved(Checker& checker) {
    addChild(checker);

    // Every layer covers the one below it, and within a layer the nearer checker covers the farther one.
    for (int layer = 0; layer < _stack.size(); layer += geometry::COLUMN) {
        // With a COLUMN of 5, a slot that does not grow down raises places 4, 3, 2, 1, 0, leaving
        // place 0 in front. Checkers in the air have another parent and are skipped.
        for (int step = 0; step < geometry::COLUMN; ++step) {
            const int place = layer + (geometry::growsDown(_id) ? step : geometry::COLUMN - 1 - step);
            if (place >= _stack.size()) continue;
            Checker& standing = *_checkers[static_cast<std::size_t>(place)];
            if (standing.parent() == this) standing.bringToFront();
        }
    }
    updateTray();
}

void Slot::updateTray() {
    // Children are the arrived checkers only, so the frame lags behind the stack during a flight.
    if (_tray != nullptr) _tray->setCurrentFrame(static_cast<int>(children().size()));
}

}  // namespace game
