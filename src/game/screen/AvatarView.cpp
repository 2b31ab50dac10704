/*
 * Shows a player as a picture in a slot or as an animated armature in its place. show() removes
 * the previous armature, then chooses by avatar id and table row; an armature arrives later,
 * through avatarLoaded(), which hides the slot.
 */
#include "game/screen/AvatarView.h"

#include "game/app/Config.h"
#include "game/app/DragonLoader.h"
#include "game/data/Tables.h"
#include "game/util/Library.h"

namespace game {

AvatarView::AvatarView(float side)
    : Node("Avatar"), _side(side), _imageLoader(add<PictureSlot>(engine::Size{side, side})) {
    setHitArea(engine::Rect{0, 0, side, side});
}

void AvatarView::show(int avatarID, UserType userType, const std::string& url) {
    _load.reset();
    // The member is null whenever no animation is shown, and laugh() relies on that to do nothing
    // for a still picture.
    if (_armature != nullptr) std::exchange(_armature, nullptr)->removeFromParent();
    _imageLoader.setVisible(true);

    const ItemRow* item = tables::item(avatarID);
    if (avatarID == -1) {
        _imageLoader.show(userType, url, true);
    } else if (item == nullptr || item->dragon.empty()) {
        _imageLoader.clear();
    } else if (item->prefix.empty()) {
        _imageLoader.show(FB_USER, Config::CONTENT_SERVER_ADDRESS + item->dragon + ".png", true);
    } else {
        // The slot stays visible but cleared while the armature loads. If null arrives it remains
        // so, because avatarLoaded() is what hides it.
        _imageLoader.clear();
        _load = DragonLoader::getDragon(item->dragon, item->prefix, [this](std::shared_ptr<engine::Armature> armature) {
            if (armature != nullptr) avatarLoaded(std::move(armature));
        });
    }
}

void AvatarView::laugh() {
    if (_armature != nullptr) _armature->playOnce("laugh", [&armature = *_armature] { armature.loop("idle"); });
}

void AvatarView::avatarLoaded(std::shared_ptr<engine::Armature> armature) {
    _imageLoader.setVisible(false);
    _armature = std::move(armature);
    addChild(_armature);
    Library::resizeImage(*_armature, _side);
    // The armature is placed by the middle of the square: a side of 80 puts it at (40, 40).
    _armature->setPosition(_side / 2, _side / 2);
    _armature->loop("idle");
}

}  // namespace game
