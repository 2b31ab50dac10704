/*
 * Fills a market tile with a price and a picture drawn from the bundled images, from a still on
 * the content server or from an animated clip. buildContent() chooses the source by the row's path
 * and prefix; the two loaders answer through callbacks that end in showPicture().
 */
#include "game/popup/market/MultiScrollContainerItem.h"

#include "game/app/Assets.h"
#include "game/app/AvatarLoader.h"
#include "game/app/Config.h"
#include "game/util/Library.h"

namespace game {
namespace {

constexpr float PICTURE_RISE = 10;
constexpr float STILL_AVATAR_SIDE = 100;

}  // namespace

void MultiScrollContainerItem::buildContent() {
    const std::string& path = _gift ? _gift->image : _avatar->texture;
    const std::string& prefix = _gift ? _gift->prefix : _avatar->prefix;
    if (path.empty()) return showComingSoon();

    showPrice(_gift ? _gift->gold : _avatar->price, _gift ? Currency::GOLD : Currency::ZUZ);
    if (!prefix.empty()) {
        // A prefix marks an animation, for avatars and gifts alike. Without one, a gift has a
        // bundled image and an avatar is downloaded.
        loadAnimation(path, prefix);
    } else if (_gift) {
        showPicture(Assets::getImage("Collection", _gift->region()), PICTURE_RISE);
    } else {
        loadStill(path);
    }
}

void MultiScrollContainerItem::loadStill(const std::string& path) {
    const auto arrived = [this](const engine::Texture& texture) {
        // An empty texture is replaced by the bundled "Profile" picture, so a failed download
        // doesn't leave the tile blank.
        const auto still =
            texture ? std::make_shared<engine::Image>(texture) : Assets::getImage("Collection", "Profile");
        Library::resizeImage(*still, STILL_AVATAR_SIDE);
        showPicture(still, PICTURE_RISE);
    };
    _loader.refresh(FB_USER, Config::CONTENT_SERVER_ADDRESS + path + ".png", arrived, true);
}

void MultiScrollContainerItem::loadAnimation(const std::string& path, const std::string& prefix) {
    hold(AvatarLoader::getAvatar(path, prefix, [this](const std::shared_ptr<engine::MovieClip>& clip) {
        // A null clip leaves the tile with its price and no picture.
        if (clip) showPicture(clip, PICTURE_RISE);
    }));
}

}  // namespace game
