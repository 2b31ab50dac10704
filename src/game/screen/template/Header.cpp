#include "game/screen/template/Header.h"

#include <algorithm>

#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/data/Tables.h"
#include "game/helper/SoundControlManager.h"
#include "game/human/Players.h"
#include "game/piece/Settings.h"
#include "game/popup/PopupManager.h"

namespace game {
namespace {

constexpr float SHOWN_Y = -3;
/// Room for the shadows that reach outside the bar's bounds.
constexpr float SHADOW = 20;

void openGoldMarket() {
    popupManager().openMarket(GOLD_TYPE);
}

}  // namespace

Header::Header(View& part) {
    adopt(part);
    spreadOverStage();

    _nameText = &text("Name_Holder", "", {.size = 19, .align = engine::HAlign::LEFT, .oneLine = true});
    _moneyText = &text("Money_Holder", "", {.size = 19, .oneLine = true});
    _zuzText = &text("Zuz_Holder", "", {.size = 19, .oneLine = true});
    _levelText = &text("Level_Holder", "-", {.size = 24, .font = Fonts::Lobster, .oneLine = true});
    _experienceBar = &image("Experience_Bar");
    _experienceText = &text(_experienceBar->bounds(), "", {.size = 13, .oneLine = true});

    _ball = &image("Logo");
    _ball->setX((Config::stageWidth() - _ball->width()) / 2);
    _ball->setVisible(false);

    View& holder = group("Image_Holder");
    _image = &picture("Image_Holder");
    holder.setHandCursor(true);
    hold(holder.onPress([] {
        if (const MyPlayer* player = root().me()) popupManager().openPopup(profileOf(*player));
    }));
    button("Coin_Plus", openGoldMarket);
    button("Buy_Coin", "buyGold", openGoldMarket, {.size = 17});
    _settings = &add<Settings>(group("Settings"));

    if (const MyPlayer* player = root().me()) update(*player);
}

/// The bar spans the viewport, however much wider than the design that is: its right half goes with the right edge.
void Header::spreadOverStage() {
    const float extra = 2 * Config::marginX();
    for (const auto& part : children()) {
        if (part->x() > Config::designWidth() / 2) part->setX(part->x() + extra);
    }
    engine::Image& background = image("Header_Background");
    background.setSize(background.size().width + extra, background.size().height);
}

void Header::update(const MyPlayer& player) {
    if (!_init) {
        _nameText->setText(player.shortName());
        _image->show(player, true);
        _init = true;
    }
    if (_money.value_or(player.money()) != player.money() || _zuz.value_or(player.zuz()) != player.zuz()) {
        SoundControlManager::getInstance().openEffect(SoundControlManager::CoinSound);
    }
    _money = player.money();
    _zuz = player.zuz();
    _moneyText->setText(std::to_string(player.money()));
    _zuzText->setText(std::to_string(player.zuz()));
    showExperience(player.xp());
}

void Header::showExperience(int xp) {
    const auto& levels = tables::levels();
    const auto current = std::find_if(levels.begin(), levels.end(), [&](const LevelRow& row) { return row.xp > xp; });
    const bool pastTheLast = current == levels.end();
    const int previous = current == levels.begin() ? 0 : std::prev(current)->xp;
    const int next = pastTheLast ? previous : current->xp;

    _levelText->setText(std::to_string(current - levels.begin() + 1));
    _experienceText->setText(std::to_string(xp) + "/" + std::to_string(next));
    const float share =
        pastTheLast ? 1 : static_cast<float>(std::max(xp, 0) - previous) / static_cast<float>(next - previous);
    _experienceBar->setScale(share, 1);
}

void Header::show() {
    setY(SHOWN_Y);
    _settings->show();
}

void Header::hide() {
    setY(-localBounds().bottom() - SHADOW);
    _settings->hide();
}

void Header::showBall() {
    _ball->setVisible(true);
}

void Header::hideBall() {
    _ball->setVisible(false);
}

void Header::destroy() {
    _init = false;
    _image->clear();
    _money.reset();
    _moneyText->setText("");
}

void Header::updateSettings() {
    _settings->update();
}

}  // namespace game
