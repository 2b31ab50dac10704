#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"
#include "game/popup/Stepper.h"

namespace game {

/// Opens a table of the player's own, with a stake and a turn time within the zone's limits.
class CreateGamePopup : public Dialog<CreateGameArgs> {
public:
    CreateGamePopup();

    void update(const CreateGameArgs& args) override;

private:
    /// Wires the two arrows of a group, and gives the text between them.
    engine::TextField& wireStepper(View& arrows, std::string_view holder, Stepper& stepper);
    void showValues();
    void confirm();

    std::string _backgammonType;
    Stepper _money;
    Stepper _time;
    engine::TextField& _stakeText;
    engine::TextField& _timeText;
};

}  // namespace game
