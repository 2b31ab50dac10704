#include "game/screen/AutoDiceSwitch.h"

#include "game/app/Language.h"

namespace game {

AutoDiceSwitch::AutoDiceSwitch(View& panel)
    : _box(panel.group("Auto_Dice")),
      _label(panel.text("Auto_Dice_Label", "", {.size = 14})),
      _listener(_box.onPress([this] { set(!_on); })) {
    // The box alone is a small target for a finger.
    _box.setHitArea(engine::enclosure(_box.localBounds(), _label.boundsIn(_box)));
    _box.setHandCursor(true);
    set(false);
}

void AutoDiceSwitch::set(bool on) {
    _on = on;
    // Each picture shows what a touch will do.
    _box.image("Tick").setVisible(!on);
    _box.image("Non_Tick").setVisible(on);
    Language::registerText(on ? "autoDiceDeactivate" : "autoDiceActivate", _label);
}

}  // namespace game
