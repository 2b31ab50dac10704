#include "game/piece/CheckerDrag.h"

#include "game/piece/BoardGeometry.h"
#include "game/piece/BoardView.h"
#include "game/piece/Slot.h"

namespace game {
namespace {

/// Of the listed points that accept the drop, the one nearest the source. Without one, a checker that may be borne
/// off is, wherever it was let go: a tap is enough.
std::optional<SlotIndex> destination(SlotIndex from, const Ways& ways, engine::Point checkPoint) {
    for (SlotIndex point = from - 1; point >= 0; --point) {
        if (ways.contains(point) && geometry::isCheckerInside(point, checkPoint)) return point;
    }
    if (ways.contains(slots::MY_TRAY)) return slots::MY_TRAY;
    return std::nullopt;
}

}  // namespace

CheckerDrag::CheckerDrag(BoardView& view, Referee& referee)
    : _view(view), _referee(referee), _listener(view.onTouch([this](engine::Touch& touch) { touched(touch); })) {}

void CheckerDrag::cancel() {
    if (!_grip) return;
    _grip->activeChecker->unhighlight();
    _view.slot(_grip->activeSlot).settleChecker();
    _view.clearFakeCheckers();
    _grip.reset();
}

void CheckerDrag::touched(const engine::Touch& touch) {
    using engine::TouchPhase;
    const engine::Point point = touch.locationIn(_view);
    if (touch.phase == TouchPhase::HOVER) {
        const auto slot = _view.slotAt(point);
        _view.setHandCursor(slot && _referee.showWay(*slot));
    } else if (!_grip) {
        if (touch.phase == TouchPhase::BEGAN) begin(touch.id, point);
    } else if (touch.id == _grip->touch) {
        if (touch.phase == TouchPhase::CANCELLED) return cancel();
        _grip->activeChecker->jumpTo(point);
        if (touch.phase == TouchPhase::ENDED) drop();
    }
}

void CheckerDrag::begin(int touch, engine::Point point) {
    const auto from = _view.slotAt(point);
    const auto ways = from ? _referee.showWay(*from) : std::nullopt;
    if (!ways) return;

    Checker& checker = _view.slot(*from).liftChecker();
    checker.highlight();
    checker.jumpTo(point);
    for (const SlotIndex way : *ways) _view.addFakeChecker(way);
    _grip = Grip{touch, *from, *ways, &checker};
}

void CheckerDrag::drop() {
    const Grip grip = *_grip;
    // The checker sets out for its old place; a move turns it round before the first frame of that flight.
    cancel();
    _referee.relocateMe(grip.activeSlot, destination(grip.activeSlot, grip.ways, grip.activeChecker->position()));
}

}  // namespace game
