#pragma once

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

    /// Fills the panel for a new game at the seat `index`, and takes the last game's gift and words away.
    void update(const Player& player, int index);
    void updateAvatar(int avatarID);
    void setVisible(bool visible) { _sprite.setVisible(visible); }

    /// Shows the clock with these seconds.
    void setTurn(int seconds);
    void endTurn();
    void talk(const std::string& text);
    void laugh();

    /// Where a gift to this panel comes to rest, and where it sets out; both across the screen.
    float giftContainerPosX() const;
    void setGiftStartPosX(float x);
    void getGift(const GiftRow& gift);

private:
    void sendPresent() const;

    View& _sprite;
    engine::TextField& _nameText;
    engine::TextField& _levelText;
    engine::TextField& _moneyText;
    engine::TextField& _timeText;
    engine::Image& _timeIndicator;
    AvatarView& _avatar;
    GiftSpot& _giftContainer;
    View& _balloon;
    engine::TextField* _talkString = nullptr;

    ProfileArgs _card;
    int _index = 0;
    float _giftStartPostX = 0;  ///< In the panel's own coordinates.
    int _avatarID = -1;
    engine::Handle _balloonTween;
    engine::Handle _cardListener;
};

}  // namespace game
