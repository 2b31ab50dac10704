#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// Congratulates on a new level and shows its rewards, which the server pays.
class LevelUpPopup : public Dialog<LevelUpArgs> {
public:
    LevelUpPopup();

    void update(const LevelUpArgs& args) override;
    void destroy() override { placeRewards(true); }

private:
    void ok();
    /// With Zuz the gold stands at its own place; alone it moves towards the middle.
    void placeRewards(bool withZuz);

    int _level = 0;
    engine::TextField* _levelText = nullptr;
    engine::TextField* _goldText = nullptr;
    engine::TextField* _zuzText = nullptr;
    float _coinX = 0;
    platform::Handle _entrance;
};

}  // namespace game
