#include "game/piece/BoardView.h"

#include <cmath>

#include "engine/TextureAtlas.h"
#include "game/piece/BoardGeometry.h"
#include "game/piece/CollectedCheckerSlot.h"
#include "game/piece/FakeCheckerContainer.h"
#include "game/piece/Slot.h"

namespace game {
namespace {

/// From a checker's centre: somewhat more than its radius, for thick fingers.
constexpr float FINGER_REACH = 32;

}  // namespace

BoardView::BoardView()
    : Node("Board"),
      _picture(add<engine::Image>()),
      _myTray(add<CollectedCheckerSlot>(geometry::MY_TRAY)),
      _opponentTray(add<CollectedCheckerSlot>(geometry::OPPONENT_TRAY)),
      _standing(add()),
      _diceLayer(add()),
      _ghostLayer(add()),
      _air(add()),
      _myDice(_diceLayer, geometry::MY_DICE, false),
      _opponentDice(_diceLayer, geometry::OPPONENT_DICE, true) {
    // The board takes every touch itself and finds the slot by `slotAt`.
    for (const auto& layer : children()) layer->setTouchable(false);
    setHitArea(geometry::BOARD);

    for (SlotIndex index = 0; index < slots::COUNT; ++index) {
        CollectedCheckerSlot* tray = nullptr;
        if (slots::isTray(index)) tray = index == slots::MY_TRAY ? &_myTray : &_opponentTray;
        _slots[static_cast<std::size_t>(index)] = &_standing.add<Slot>(index, _air, tray);
    }
    for (auto& ghost : _ghosts) ghost = &_ghostLayer.add<FakeCheckerContainer>();
    for (const Side side : {Side::MINE, Side::OPPONENT}) {
        for (int made = 0; made < CHECKERS_PER_SIDE; ++made) {
            spares(side).push_back(_checkers.emplace_back(std::make_shared<Checker>(side)));
        }
    }
}

void BoardView::applySkin(const engine::TextureAtlas& skin) {
    _picture.setTexture(skin.texture("Backgammon"));
    _myTray.changeTexture(skin.texture("MyCollectedChecker"));
    _opponentTray.changeTexture(skin.texture("OpponentCollectedChecker"));
    for (const auto& checker : _checkers) {
        checker->changeSkin(skin.texture("MyChecker"), skin.texture("OpponentChecker"));
    }
}

void BoardView::show(const Position& position) {
    for (SlotIndex index = 0; index < slots::COUNT; ++index) {
        const int kept = slot(index).stack().commonBase(position[index]);
        while (slot(index).stack().size() > kept) {
            auto checker = slot(index).popChecker();
            spares(checker->side()).push_back(std::move(checker));
        }
    }
    for (SlotIndex index = 0; index < slots::COUNT; ++index) {
        for (int place = slot(index).stack().size(); place < position[index].size(); ++place) {
            Checkers& pool = spares(position[index].at(place));
            slot(index).addChecker(std::move(pool.back()));
            pool.pop_back();
        }
    }
    for (const Side side : {Side::MINE, Side::OPPONENT}) {
        assert(static_cast<int>(spares(side).size()) == position.spare(side));
        for (const auto& checker : spares(side)) checker->removeFromParent();
    }
}

std::optional<SlotIndex> BoardView::slotAt(engine::Point point) const {
    std::optional<SlotIndex> found;
    float nearest = FINGER_REACH;
    for (SlotIndex index = 0; index <= slots::OPPONENT_BAR; ++index) {
        for (int place = 0; place < slot(index).stack().size(); ++place) {
            const engine::Point centre = geometry::checkerPlace(index, place);
            const float distance = std::hypot(point.x - centre.x, point.y - centre.y);
            if (distance > nearest) continue;
            nearest = distance;
            found = index;
        }
    }
    return found;
}

void BoardView::showHints(SlotSet hinted) {
    for (const auto& checker : _checkers) checker->hideHint();
    for (std::size_t index = 0; index < hinted.size(); ++index) {
        if (hinted[index] && !_slots[index]->checkers().empty()) _slots[index]->checkers().back()->showHint();
    }
}

void BoardView::showGhosts(const Ways& ways) {
    for (FakeCheckerContainer* ghost : _ghosts) ghost->setVisible(false);
    std::size_t shown = 0;
    for (const SlotIndex way : ways) _ghosts[shown++]->showAt(geometry::ghostPlace(way, slot(way).stack().size()));
}

void BoardView::hideDice() {
    _myDice.hide();
    _opponentDice.hide();
}

}  // namespace game
