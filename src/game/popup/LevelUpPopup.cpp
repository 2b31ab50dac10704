/*
 * Fills one dialog again for each level gained: update() writes the level and its rewards and
 * moves the gold to suit, and ok() closes the dialog and may offer to post the news. The amounts
 * are only shown here, nothing is credited.
 */
#include "game/popup/LevelUpPopup.h"

#include "game/app/Game.h"
#include "game/data/Tables.h"
#include "game/helper/PostHelper.h"
#include "game/popup/PopupManager.h"
#include "game/ui/PopIn.h"

namespace game {
namespace {

constexpr int LEVELS_PER_ZUZ_REWARD = 5;
constexpr const char* ZUZ_REWARD = "2";
constexpr int FIRST_LEVEL_TO_POST = 4;
constexpr engine::Rect GOLD_BOX{182, 367, 172, 74};
/// How far the gold moves towards the middle when it is the only reward.
constexpr float LONE_REWARD_SHIFT = 70;

/// A row of the levels table holds the reward for leaving its level.
std::string goldForReaching(int level) {
    // Reaching level 5 shows the gold in the row of level 4. A level of 0 or a missing row gives
    // an empty text.
    const LevelRow* left = level > 0 ? tables::level(level - 1) : nullptr;
    return left ? std::to_string(left->gold) : "";
}

}  // namespace

DialogPtr<LevelUpArgs> makeDialog(const LevelUpArgs&) {
    return std::make_shared<LevelUpPopup>();
}

LevelUpPopup::LevelUpPopup() : Dialog("Popup2", "Level_Up"), _coinX(image("Level_Coin").x()) {
    using engine::BLACK;
    label({0, 0, frame().width, 100}, "levelUp", {.size = 50, .color = TITLE_GOLD});
    label({313, 319, 168, 48}, "rewards", {.size = 30, .color = BLACK});
    _levelText = &text({279, 129, 230, 203}, "", {.size = 100, .color = BLACK, .oneLine = true});
    // Digits need no Arabic face.
    _levelText->setFont(std::string(Fonts::Lobster));
    const TextLook amount{.size = 50, .color = BLACK, .align = engine::HAlign::RIGHT, .oneLine = true};
    _goldText = &text(GOLD_BOX, "", amount);
    _zuzText = &text({427, 367, 76, 74}, ZUZ_REWARD, amount);
    button("Yellow_Button", "ok", [this] { ok(); }, {.color = BLACK});
}

void LevelUpPopup::update(const LevelUpArgs& args) {
    _level = args.level;
    _levelText->setText(std::to_string(_level));
    _goldText->setText(goldForReaching(_level));

    // Levels 5, 10, 15 and so on bring Zuz too; level 7 brings gold alone.
    const bool withZuz = _level % LEVELS_PER_ZUZ_REWARD == 0;
    image("Level_Zuz").setVisible(withZuz);
    _zuzText->setVisible(withZuz);
    placeRewards(withZuz);
    _entrance = popIn(image("Level_Medal"));
}

void LevelUpPopup::placeRewards(bool withZuz) {
    // Both places are counted from the unshifted ones, so repeated calls don't add up: alone, the
    // gold text stands at 182 + 70 = 252.
    const float shift = withZuz ? 0 : LONE_REWARD_SHIFT;
    image("Level_Coin").setX(_coinX + shift);
    _goldText->setX(GOLD_BOX.x + shift);
}

void LevelUpPopup::ok() {
    close();
    if (me().userType() != FB_USER || me().level() < FIRST_LEVEL_TO_POST) return;
    // The level is copied, so the post keeps it even if the dialog is filled again before the
    // player answers.
    popupManager().warn("postThisLevelUp", [level = _level] {
        PostHelper::post(PostHelper::LEVEL_UP, me().name(), std::to_string(level));
    });
}

}  // namespace game
