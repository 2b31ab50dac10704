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

GiftSpot::GiftSpot(engine::Node& placeholder) : Node("Gift"), _placeholder(placeholder) {
    const engine::Rect box = placeholder.bounds();
    setPosition(box.x + box.width / 2, box.y + box.height / 2);
    setTouchable(false);
}

void GiftSpot::receive(const GiftRow& gift, const GiftSpot& from) {
    clear();
    const float startX = globalToLocal(from.localToGlobal({})).x;
    if (gift.prefix.empty()) {
        engine::Image& picture = addChild(Assets::getImage("Collection", gift.region()));
        picture.setScale(STILL_SCALE);
        flyIn(picture, startX);
        return;
    }
    _load = AvatarLoader::getAvatar(gift.image, gift.prefix, [this, startX](std::shared_ptr<engine::MovieClip> clip) {
        if (clip == nullptr) return;
        Library::resizeImage(*clip, ANIMATED_SIDE);
        flyIn(addChild(std::move(clip)), startX);
    });
}

void GiftSpot::clear() {
    _load.reset();
    _flight.reset();
    removeChildren();
    _placeholder.setVisible(true);
}

void GiftSpot::flyIn(engine::Node& gift, float startX) {
    _placeholder.setVisible(false);
    gift.centerPivot();
    // The panel stands at the top edge of the screen, which must not cut a tall gift.
    gift.setPosition(startX, std::max(0.F, gift.height() / 2 - y()));
    _flight =
        engine::tween(gift, FULL_SCALE_FLIGHT_TIME * Config::SCALE, {.x = 0, .easing = engine::Easing::BOUNCE_OUT});
}

}  // namespace game
