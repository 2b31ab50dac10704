/*
 * Draws a position with a fixed set of checkers that wander between the slots and a pool of spares
 * for each side. show strips the slots down to what they have in common with the new position,
 * then fills them from the pools. Touches are resolved by distance to where checkers belong, and
 * hints and ghosts are laid over the result without changing it.
 */
#include "game/piece/BoardView.h"

#include <cmath>

#include "engine/TextureAtlas.h"
#include "game/app/Game.h"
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
      _myCheckerSlot(add<CollectedCheckerSlot>(geometry::MY_TRAY)),
      _opponentCheckerSlot(add<CollectedCheckerSlot>(geometry::OPPONENT_TRAY)),
      _standing(add()),
      _diceLayer(add()),
      _ghostLayer(add()),
      _air(add()),
      _myDice(_diceLayer, Game::dices[0], Game::dices[1], false),
      _opponentDice(_diceLayer, Game::dices[2], Game::dices[3], true) {
    // The board takes every touch itself and finds the slot by `slotAt`.
    for (const auto& layer : children()) layer->setTouchable(false);
    setHitArea(geometry::BOARD);

    // Every index gets a Slot, trays included; only the two trays are also given the picture that
    // shows their borne-off checkers.
    for (SlotIndex index = 0; index < slots::COUNT; ++index) {
        CollectedCheckerSlot* tray = nullptr;
        if (slots::isTray(index)) tray = index == slots::MY_TRAY ? &_myCheckerSlot : &_opponentCheckerSlot;
        _slots[static_cast<std::size_t>(index)] = &_standing.add<Slot>(index, _air, tray);
    }
    for (auto& ghost : _fakeCheckers) ghost = &_ghostLayer.add<FakeCheckerContainer>();
    for (const Side side : {Side::MY_CHECKER, Side::OPPONENT_CHECKER}) {
        for (int made = 0; made < CHECKERS_PER_SIDE; ++made) {
            // Each checker is shared: _checkers holds it for good, so that skins and hints reach
            // it wherever it is, while the second pointer travels between pool and slot.
            spares(side).push_back(_checkers.emplace_back(std::make_shared<Checker>(side)));
        }
    }
}

// The constructor sets no textures on the board, the trays or the checkers; they get them here.
void BoardView::applySkin(const engine::TextureAtlas& skin) {
    _picture.setTexture(skin.texture("Backgammon"));
    _myCheckerSlot.changeTexture(skin.texture("MyCollectedChecker"));
    _opponentCheckerSlot.changeTexture(skin.texture("OpponentCollectedChecker"));
    updateCheckerSkin(skin.texture("MyChecker"), skin.texture("OpponentChecker"));
}

void BoardView::updateCheckerSkin(const engine::Texture& mine, const engine::Texture& opponent) {
    // Spares are included, so a checker that enters play later already wears the current skin.
    for (const auto& checker : _checkers) checker->changeSkin(mine, opponent);
}

void BoardView::show(const Position& position) {
    // All slots are stripped before any is filled. For a move from 8 to 3, a single pass would
    // reach slot 3 before slot 8 had given up its checker, and could find the pool empty.
    for (SlotIndex index = 0; index < slots::COUNT; ++index) {
        const int kept = slot(index).stack().commonBase(position[index]);
        while (slot(index).getCheckersCount() > kept) {
            auto checker = slot(index).popChecker();
            spares(checker->type()).push_back(std::move(checker));
        }
    }
    for (SlotIndex index = 0; index < slots::COUNT; ++index) {
        for (int place = slot(index).getCheckersCount(); place < position[index].size(); ++place) {
            // The pool is used from its back, where the strip pass put the checkers it freed, so
            // after a single move the checker that left one slot is the one that arrives at the
            // other.
            Checkers& pool = spares(position[index].at(place));
            slot(index).addChecker(std::move(pool.back()));
            pool.pop_back();
        }
    }
    for (const Side side : {Side::MY_CHECKER, Side::OPPONENT_CHECKER}) {
        assert(static_cast<int>(spares(side).size()) == position.spare(side));
        // Only checkers that no slot took are removed from the picture, which is why this waits
        // until the filling is done.
        for (const auto& checker : spares(side)) checker->removeFromParent();
    }
}

std::optional<SlotIndex> BoardView::slotAt(engine::Point point) const {
    std::optional<SlotIndex> found;
    float nearest = FINGER_REACH;
    for (SlotIndex index = 0; index <= slots::OPPONENT_BAR; ++index) {
        for (int place = 0; place < slot(index).getCheckersCount(); ++place) {
            const engine::Point centre = geometry::checkerPlace(index, place);
            const float distance = std::hypot(point.x - centre.x, point.y - centre.y);
            // The limit shrinks with each find: with checkers 20 and then 12 away, the second
            // replaces the first. A distance of exactly 32 still counts, and of equal distances
            // the later one examined wins.
            if (distance > nearest) continue;
            nearest = distance;
            found = index;
        }
    }
    return found;
}

void BoardView::showHints(SlotSet hinted) {
    clearPossibleCheckers();
    for (std::size_t index = 0; index < hinted.size(); ++index) {
        if (hinted[index]) _slots[index]->showHint();
    }
}

void BoardView::clearPossibleCheckers() {
    for (const auto& checker : _checkers) checker->hideHint();
}

void BoardView::addFakeChecker(SlotIndex index) {
    // The slot's current count places the ghost where the next checker would stand. The counter
    // must be brought back by clearFakeCheckers between drags, since at() throws beyond
    // Ways::CAPACITY.
    _fakeCheckers.at(_fakeCheckersShown++)->showAt(geometry::ghostPlace(index, slot(index).getCheckersCount()));
}

void BoardView::clearFakeCheckers() {
    while (_fakeCheckersShown > 0) _fakeCheckers[--_fakeCheckersShown]->setVisible(false);
}

void BoardView::hideDice() {
    _myDice.hide();
    _opponentDice.hide();
}

}  // namespace game
