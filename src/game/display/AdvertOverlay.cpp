/*
 * Assembles the overlay in the constructor: background tiles first, then the picture, then the
 * close button placed by the picture's final position. The two actions are moved into press
 * handlers, whose connections the node holds.
 */
#include "game/display/AdvertOverlay.h"

#include <algorithm>

#include "engine/Image.h"
#include "game/app/Assets.h"
#include "game/app/Config.h"

namespace game {
namespace {

/// Kept free round the picture, so that the close button is within reach whatever the picture's size.
constexpr float MARGIN = 56;

}  // namespace

AdvertOverlay::AdvertOverlay(const engine::Texture& picture, Actions actions) : Node("Advert") {
    const engine::Size area{Config::stageWidth(), Config::stageHeight()};
    tile(area);

    auto& image = add<engine::Image>(picture);
    image.setName("Advert_Picture");
    // Shrinks a large picture to fit but never enlarges a small one. On a stage of 800 by 600, a
    // picture of 1376 by 488 gets min(1, 688 / 1376, 488 / 488) = 0.5.
    image.setScale(
        std::min({1.0F, (area.width - 2 * MARGIN) / picture.width(), (area.height - 2 * MARGIN) / picture.height()}));
    image.setPosition((area.width - image.width()) / 2, (area.height - image.height()) / 2);
    image.setHandCursor(true);
    hold(image.onPress(std::move(actions.click)));

    auto& close = addChild(Assets::getTextureImage("Advert_Close"));
    close.setName("Advert_Close");
    close.centerPivot();
    // With its pivot centred, the button sits astride the picture's top right corner and reaches
    // into the margin.
    close.setPosition(image.x() + image.width(), image.y());
    close.setHandCursor(true);
    hold(close.onPress(std::move(actions.close)));
}

void AdvertOverlay::tile(engine::Size area) {
    const engine::Texture tile = Assets::getTexture("Advert_Background");
    if (!tile) return;
    // The last column and row may overrun the edge, so no strip stays bare: tiles 300 wide on a
    // width of 800 start at 0, 300 and 600.
    for (float x = 0; x < area.width; x += tile.width()) {
        for (float y = 0; y < area.height; y += tile.height()) add<engine::Image>(tile).setPosition(x, y);
    }
}

}  // namespace game
