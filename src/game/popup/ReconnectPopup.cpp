/*
 * Slides a banner in from the left edge when a link is lost and out again when it is back,
 * switching touches for the whole root along with it. The slide out ends in `close`, which leads
 * to `destroy`.
 */
#include "game/popup/ReconnectPopup.h"

#include "engine/Tween.h"
#include "game/app/Assets.h"
#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/popup/DialogFactories.h"
#include "game/screen/GameScreen.h"

namespace game {
namespace {

constexpr platform::Milliseconds SLIDE_TIME = 500;
constexpr float ICON_WIDTH = 42;
constexpr float MARGIN = 12;

}  // namespace

ReconnectPopup::ReconnectPopup() {
    setName("Reconnect_Banner");
    const engine::Rect banner = addChild(Assets::getTextureImage("Reconnecting")).bounds();
    // The text gets what the icon and the right margin leave: a banner 300 wide gives it 300 - 42
    // - 12 = 246.
    label({ICON_WIDTH, 0, banner.width - ICON_WIDTH - MARGIN, banner.height}, "reconnecting", {.size = 12});
    setY(Config::stageHeight() - banner.height);
}

void ReconnectPopup::update(const ReconnectArgs& args) {
    root().setTouchable(args.connected);
    if (args.connected) {
        setX(0);
        _slide = engine::tween(*this, SLIDE_TIME, {.x = -width(), .onComplete = [this] { close(); }});
        return;
    }
    if (GameScreen* screen = root().getGameScreen()) screen->pauseTimer();
    setX(-width());
    _slide = engine::tween(*this, SLIDE_TIME, {.x = 0, .easing = engine::Easing::OUT});
}

void ReconnectPopup::destroy() {
    _slide.reset();
    // The banner can also be closed while the link is still down, by `clear` for one, and input
    // must not stay blocked then.
    root().setTouchable(true);
}

DialogPtr<ReconnectArgs> makeDialog(const ReconnectArgs&) {
    return std::make_shared<ReconnectPopup>();
}

}  // namespace game
