#pragma once

#include <optional>

#include "game/ui/View.h"

namespace game {

class MyPlayer;
class Settings;

/// The bar along the top of the screen that shows the signed-in player; the lobby and the table share it.
class Header : public View {
public:
    /// Takes over the children of the lobby's part "Header".
    explicit Header(View& part);

    void update(const MyPlayer& player);
    void show();
    /// Moves the bar out of view.
    void hide();
    /// Show and hide the logo.
    void showBall();
    void hideBall();
    /// Forgets the player, at logout.
    void destroy();
    void updateSettings();

private:
    void spreadOverStage();
    void showExperience(int xp);

    bool _init = false;  ///< Whether name and picture have been set.
    std::optional<int> _money;
    std::optional<int> _zuz;

    engine::TextField* _nameText = nullptr;
    engine::TextField* _moneyText = nullptr;
    engine::TextField* _zuzText = nullptr;
    engine::TextField* _levelText = nullptr;
    engine::TextField* _experienceText = nullptr;
    engine::Image* _experienceBar = nullptr;
    engine::Image* _ball = nullptr;
    PictureSlot* _image = nullptr;
    Settings* _settings = nullptr;
};

}  // namespace game
