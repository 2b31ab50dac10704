#include "game/screen/AutoDiceSwitch.h"

#include "game/app/Language.h"

namespace game {

AutoDiceSwitch::AutoDiceSwitch(View& panel)
    : _box(panel.group("Auto_Dice")),
      _autoDiceText(panel.text("Auto_Dice_Label", "", {.size = 14})),
      _listener(_box.onPress([this] { autoDiceTouched(); })) {
    // The box alone is a small target for a finger.
    _box.setHitArea(engine::enclosure(_box.localBounds(), _autoDiceText.boundsIn(_box)));
    _box.setHandCursor(true);
    show();
}

void AutoDiceSwitch::autoDiceTouched() {
    _on = !_on;
    show();
}

void AutoDiceSwitch::show() {
    // Each picture shows what a touch will do.
    _box.image("Tick").setVisible(!_on);
    _box.image("Non_Tick").setVisible(_on);
    Language::registerText(_on ? "autoDiceDeactivate" : "autoDiceActivate", _autoDiceText);
}

}  // namespace game
