#pragma once

#include <array>

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// A player's card: their numbers, a friend request and the way to their page on their network.
class ProfilePopup : public Dialog<ProfileArgs> {
public:
    ProfilePopup();

    void update(const ProfileArgs& player) override;
    void destroy() override;

private:
    void addFriend() const;
    void gotoProfile() const;

    ProfileArgs _player;
    PictureSlot* _picture = nullptr;
    Button* _addFriendButton = nullptr;
    Button* _profileButton = nullptr;
    float _profileButtonX = 0;
    engine::TextField* _title = nullptr;
    engine::TextField* _money = nullptr;
    engine::TextField* _level = nullptr;
    engine::TextField* _gamesPlayed = nullptr;
    engine::TextField* _gamesWon = nullptr;
    engine::TextField* _gamesRatio = nullptr;
    engine::TextField* _tournaments = nullptr;
    std::array<engine::TextField*, 3> _places{};
};

}  // namespace game
