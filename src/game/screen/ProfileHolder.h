#pragma once

#include <optional>

#include "game/popup/PopupArgs.h"
#include "game/ui/View.h"

namespace game {

class AvatarView;
class GiftSpot;
class Player;
struct GiftRow;

/// One player's panel at the table: name, level, gold, likeness, clock, speech balloon and gifts.
class ProfileHolder {
public:
    /// Drives the layout group `panel`, which must outlive it.
    explicit ProfileHolder(View& panel);

    /// Fills the panel for a new game, and takes the last game's gift and words away.
    void update(const Player& player, int seat);
    void updateAvatar(int avatarId);
    void setVisible(bool visible) { _panel.setVisible(visible); }

    /// Shows the clock with these seconds, or hides it.
    void setTurn(std::optional<int> seconds);
    void talk(const std::string& text);
    void laugh();
    /// The gift flies over from the other player's panel.
    void getGift(const GiftRow& gift, const ProfileHolder& other);

private:
    void sendPresent() const;

    View& _panel;
    engine::TextField& _nameText;
    engine::TextField& _levelText;
    engine::TextField& _moneyText;
    engine::TextField& _timeText;
    engine::Image& _timeIndicator;
    AvatarView& _avatar;
    GiftSpot& _giftSpot;
    View& _balloon;
    engine::TextField* _talkText = nullptr;

    ProfileArgs _card;
    int _seat = 0;
    int _avatarId = -1;
    engine::Handle _balloonFade;
    engine::Handle _cardListener;
};

}  // namespace game
