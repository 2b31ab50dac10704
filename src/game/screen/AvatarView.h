#pragma once

#include "engine/Armature.h"
#include "game/ui/PictureSlot.h"

namespace game {

/// A player's likeness at the table: the avatar in use, still or animated, or else the player's own picture.
class AvatarView : public engine::Node {
public:
    explicit AvatarView(float side);

    /// `avatarID` -1 is the picture at `url`. Whatever can't be loaded shows as the default picture.
    void show(int avatarID, UserType userType, const std::string& url);
    /// Only an animated avatar can.
    void laugh();

private:
    void avatarLoaded(std::shared_ptr<engine::Armature> armature);

    float _side;
    PictureSlot& _imageLoader;
    std::shared_ptr<engine::Armature> _armature;
    engine::Handle _load;
};

}  // namespace game
