#pragma once

#include <array>
#include <optional>

#include "game/piece/DicePair.h"
#include "game/piece/Position.h"
#include "game/piece/util/Ways.h"

namespace engine {
class TextureAtlas;
}

namespace game {

class Checker;
class CollectedCheckerSlot;
class FakeCheckerContainer;
class Slot;

/// What is seen of the board. It decides nothing: it is shown a position and moves its checkers to match, so
/// however fast positions come, each checker ends where the last one has it.
class BoardView : public engine::Node {
public:
    BoardView();

    void applySkin(const engine::TextureAtlas& skin);
    void show(const Position& position);

    Slot& slot(SlotIndex index) { return *_slots[static_cast<std::size_t>(index)]; }
    const Slot& slot(SlotIndex index) const { return *_slots[static_cast<std::size_t>(index)]; }
    /// The point or bar with the checker nearest to `point`, if that is within a finger's reach. A checker in
    /// flight counts as standing on its new place already.
    std::optional<SlotIndex> slotAt(engine::Point point) const;

    /// Hints the top checkers of these slots, and no others.
    void showHints(SlotSet hinted);
    void clearPossibleCheckers();

    /// Puts a ghost on a slot. There are as many as a checker can have ways.
    void addFakeChecker(SlotIndex index);
    void clearFakeCheckers();

    DicePair& dice(Side side) { return side == Side::MY_CHECKER ? _myDice : _opponentDice; }
    const DicePair& dice(Side side) const { return side == Side::MY_CHECKER ? _myDice : _opponentDice; }
    void hideDice();

private:
    using Checkers = std::vector<std::shared_ptr<Checker>>;

    void updateCheckerSkin(const engine::Texture& mine, const engine::Texture& opponent);
    Checkers& spares(Side side) { return _spares[static_cast<std::size_t>(side)]; }

    // The layers, bottom first.
    engine::Image& _picture;
    CollectedCheckerSlot& _myCheckerSlot;
    CollectedCheckerSlot& _opponentCheckerSlot;
    engine::Node& _standing;
    engine::Node& _diceLayer;
    engine::Node& _ghostLayer;
    engine::Node& _air;

    DicePair _myDice;
    DicePair _opponentDice;
    std::array<Slot*, slots::COUNT> _slots{};
    std::array<FakeCheckerContainer*, Ways::CAPACITY> _fakeCheckers{};
    std::size_t _fakeCheckersShown = 0;
    Checkers _checkers;
    std::array<Checkers, 2> _spares;
};

}  // namespace game
