/*
 * Fills a fixed box with a picture fetched by user type and address. A new request first clears
 * the slot, which cancels the old load and puts "Profile" back, and then starts the loader, whose
 * answer goes to `display`. The state left there lets `show` skip repeats and `cancel` spare a
 * picture that has come.
 */
#include "game/ui/PictureSlot.h"

#include <algorithm>

#include "game/app/Assets.h"
#include "game/human/Player.h"

namespace game {
namespace {

/// The middle of a whole picture, in the shape of the box.
engine::Texture cutToShape(const engine::Texture& picture, engine::Size box) {
    // A 200 by 100 picture for a 50 by 50 box gives a scale of min(4, 2) = 2, so the middle 100 by
    // 100 texels are kept.
    engine::Region region = picture.region();
    const float scale = std::min(region.texels.width / box.width, region.texels.height / box.height);
    const engine::Size kept{box.width * scale, box.height * scale};
    const engine::Point middle = region.texels.center();
    region.texels = {middle.x - kept.width / 2, middle.y - kept.height / 2, kept.width, kept.height};
    region.density = scale;
    region.size = box;
    return picture.withRegion(region);
}

}  // namespace

PictureSlot::PictureSlot(engine::Size size) : Node("Picture"), _size(size), _image(add<engine::Image>()) {
    _image.setSize(size);
    clear();
}

void PictureSlot::show(UserType userType, const std::string& url, bool priority) {
    // A failure counts as an answer too, so the same address is not tried again until `clear` or
    // another request resets the state.
    const bool answered = _state == State::SHOWN || _state == State::FAILED;
    if (userType == _userType && url == _url && (answered || _loader.isPending())) return;
    clear();
    _userType = userType;
    _url = url;
    _loader.refresh(
        userType, url, [this](const engine::Texture& picture) { display(picture); }, priority);
}

void PictureSlot::show(const Player& player, bool priority) {
    show(player.userType(), player.url(), priority);
}

void PictureSlot::cancel() {
    if (!hasPicture()) clear();
}

void PictureSlot::clear() {
    _loader.cancel();
    _state = State::EMPTY;
    _image.setTexture(Assets::getTexture("Profile"));
}

void PictureSlot::setCornerRadius(float radius) {
    _image.setCornerRadius(radius);
}

void PictureSlot::display(const engine::Texture& texture) {
    _state = texture ? State::SHOWN : State::FAILED;
    if (texture && _size.width > 0 && _size.height > 0) _image.setTexture(cutToShape(texture, _size));
}

}  // namespace game
