#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// Congratulates on a new level and shows its rewards, which the server pays.
class LevelUpPopup : public Dialog<LevelUpArgs> {
public:
    LevelUpPopup();

    void update(const LevelUpArgs& args) override;

private:
    void ok();

    int _level = 0;
    engine::TextField* _levelText = nullptr;
    engine::TextField* _goldText = nullptr;
    engine::TextField* _zuzText = nullptr;
    float _coinX = 0;
    platform::Handle _entrance;
};

}  // namespace game
