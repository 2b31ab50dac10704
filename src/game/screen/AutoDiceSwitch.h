#pragma once

#include "game/ui/View.h"

namespace game {

/// The switch that lets the board roll by itself. Its state lasts for the whole run.
class AutoDiceSwitch {
public:
    /// Drives the parts "Auto_Dice" and "Auto_Dice_Label" of `panel`.
    explicit AutoDiceSwitch(View& panel);

    bool isOn() const { return _on; }

private:
    void autoDiceTouched();
    void show();

    View& _box;
    engine::TextField& _autoDiceText;
    bool _on = false;
    engine::Handle _listener;
};

}  // namespace game
