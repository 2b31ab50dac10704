#pragma once

#include "game/piece/DiceImage.h"

namespace game {

/// The two dice of one side. The start roll is thrown with the second alone.
struct DicePair {
    DicePair(engine::Node& parent, engine::Point firstCorner, engine::Point secondCorner, bool opponent)
        : first(parent.add<DiceImage>(firstCorner, opponent)), second(parent.add<DiceImage>(secondCorner, opponent)) {}

    void setDice(int firstValue, int secondValue) {
        first.setDice(firstValue);
        second.setDice(secondValue);
    }

    void hide() {
        first.hide();
        second.hide();
    }

    DiceImage& first;
    DiceImage& second;
};

}  // namespace game
