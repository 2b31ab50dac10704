#pragma once

#include "engine/Node.h"

namespace game {

class MyPlayer;

/// The bar along the top of the screen that shows the signed-in player; the lobby and the table share it.
class Header : public engine::Node {
public:
    /// Takes over the children of the lobby's part "Header".
    explicit Header(engine::Node& part);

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
};

}  // namespace game
