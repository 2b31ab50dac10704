#pragma once

#include <string>

#include "engine/Image.h"
#include "game/human/PlayerRecord.h"
#include "game/util/ProxyImageLoader.h"

namespace game {

class Player;

/// A player's picture, cut to fill a box whose corner is the slot's origin. It shows "Profile" until the picture
/// has come, and when there is none. The load ends with the slot.
class PictureSlot : public engine::Node {
public:
    explicit PictureSlot(engine::Size size);

    /// Asking again for the picture that is shown or on its way changes nothing. With `priority` the load goes
    /// to the front of the queue.
    void show(UserType userType, const std::string& url, bool priority = false);
    void show(const PlayerSummary& player, bool priority = false) { show(player.userType, player.image, priority); }
    void show(const Player& player, bool priority = false);
    /// Gives up a load that has not ended; a picture that has come stays.
    void cancel();
    /// Back to "Profile".
    void clear();

    /// Half the side makes a square picture a disc.
    void setCornerRadius(float radius);
    /// Whether a loaded picture is shown, rather than "Profile".
    bool hasPicture() const { return _state == State::SHOWN; }

private:
    enum class State { EMPTY, SHOWN, FAILED };

    void display(const engine::Texture& texture);

    engine::Size _size;
    engine::Image& _image;
    State _state = State::EMPTY;
    UserType _userType = NO_USER;
    std::string _url;
    ProxyImageLoader _loader;
};

}  // namespace game
