/*
 * Flies a gift picture to the middle of the present icon and leaves it there in the icon's place.
 * `receive` empties the spot, then takes either a still picture at once or an animated one through
 * a callback, and both ways end in `flyIn`.
 */
#include "game/screen/GiftSpot.h"

#include <algorithm>

#include "engine/Tween.h"
#include "game/app/Assets.h"
#include "game/app/AvatarLoader.h"
#include "game/app/Config.h"
#include "game/data/Tables.h"
#include "game/util/Library.h"

namespace game {
namespace {

constexpr float STILL_SCALE = 0.8F;
constexpr float ANIMATED_SIDE = 50;
constexpr platform::Milliseconds FULL_SCALE_FLIGHT_TIME = 4000;

}  // namespace

GiftSpot::GiftSpot(engine::Node& presentIcon) : Node("Gift"), _presentIcon(presentIcon) {
    const engine::Rect box = presentIcon.bounds();
    setPosition(box.x + box.width / 2, box.y + box.height / 2);
    setTouchable(false);
}

void GiftSpot::receive(const GiftRow& gift, float startX) {
    clear();
    // `startX` comes in the parent's coordinates, but the gift is a child of the spot. With the
    // spot at 100 and `startX` 400, the flight runs from 300 to 0.
    _startX = startX - x();
    if (gift.prefix.empty()) {
        giftLoaded(Assets::getImage("Collection", gift.region()));
    } else {
        _load = AvatarLoader::getAvatar(gift.image, gift.prefix, [this](auto clip) { animatedGiftLoaded(clip); });
    }
}

void GiftSpot::giftLoaded(std::shared_ptr<engine::Node> present) {
    present->setScale(STILL_SCALE);
    flyIn(addChild(std::move(present)));
}

void GiftSpot::animatedGiftLoaded(std::shared_ptr<engine::Node> animatedGift) {
    // Without a clip the icon stays visible, since only `flyIn` hides it.
    if (animatedGift == nullptr) return;
    Library::resizeImage(*animatedGift, ANIMATED_SIDE);
    flyIn(addChild(std::move(animatedGift)));
}

void GiftSpot::clear() {
    _load.reset();
    _flight.reset();
    removeChildren();
    _presentIcon.setVisible(true);
}

void GiftSpot::flyIn(engine::Node& gift) {
    _presentIcon.setVisible(false);
    gift.centerPivot();
    // The panel stands at the top edge of the screen, which must not cut a tall gift.
    gift.setPosition(_startX, std::max(0.F, gift.height() / 2 - y()));
    _flight =
        engine::tween(gift, FULL_SCALE_FLIGHT_TIME * Config::SCALE, {.x = 0, .easing = engine::Easing::BOUNCE_OUT});
}

}  // namespace game
