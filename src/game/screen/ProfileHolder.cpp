/*
 * Drives one player's panel by filling and showing parts of the layout group. `update` stores the
 * profile card and the seat index that later presses use: the avatar opens the card, and both gift
 * controls lead to `sendPresent`. A gift flies from the position stored by `setGiftStartPosX`, so
 * that call has to come before `getGift`.
 */
#include "game/screen/ProfileHolder.h"

#include "engine/Tween.h"
#include "game/human/Player.h"
#include "game/human/Players.h"
#include "game/popup/PopupManager.h"
#include "game/screen/AvatarView.h"
#include "game/screen/GameScreen.h"
#include "game/screen/GiftSpot.h"
#include "game/util/Library.h"

namespace game {
namespace {

constexpr std::size_t NAME_LENGTH = 16;
constexpr float PICTURE_SIDE = 70;
constexpr engine::Point BALLOON_MARGIN{15, 4};
constexpr platform::Milliseconds BALLOON_STAY_TIME = 2000;
constexpr platform::Milliseconds BALLOON_FADE_TIME = 2000;
constexpr TextLook FACT{.size = 16, .color = engine::BLACK, .align = engine::HAlign::LEFT, .oneLine = true};

}  // namespace

ProfileHolder::ProfileHolder(View& panel)
    : _sprite(panel),
      _nameText(panel.text("Name_Holder", "", FACT)),
      _levelText(panel.text("Level_Holder", "", FACT)),
      _moneyText(panel.text("Money_Holder", "", FACT)),
      _timeText(panel.text("Time_Holder", "", {.size = 26, .color = INK, .oneLine = true})),
      _timeIndicator(panel.image("Time_Indicator")),
      _avatar(panel.group("Image_Holder").add<AvatarView>(PICTURE_SIDE)),
      _giftContainer(panel.add<GiftSpot>(panel.button("Present_Icon", [this] { sendPresent(); }))),
      _balloon(panel.add<View>("Balloon")),
      _cardListener(_avatar.onPress([this] { popupManager().openPopup(_card); })) {
    panel.button("Send_Gift_Button", "gift", [this] { sendPresent(); });
    _avatar.setHandCursor(true);
    // The picture's frame lies over it and must let touches through.
    for (const auto& part : panel.children()) {
        if (dynamic_cast<engine::Image*>(part.get()) != nullptr) part->setTouchable(false);
    }

    engine::Image& picture = panel.image("Speech_Balloon");
    _balloon.addChild(picture);
    const engine::Rect box = picture.bounds();
    // The margin is taken off on both sides: a picture of 130 by 50 leaves 100 by 42 for the
    // words.
    _talkString = &_balloon.text({box.x + BALLOON_MARGIN.x, box.y + BALLOON_MARGIN.y, box.width - 2 * BALLOON_MARGIN.x,
                                  box.height - 2 * BALLOON_MARGIN.y},
                                 "", {.size = 14, .color = INK});
    _balloon.setTouchable(false);
    _balloon.setVisible(false);
    endTurn();
}

void ProfileHolder::update(const Player& player, int index) {
    // The avatar's press listener reads `_card` when pressed, so storing the new card here is
    // enough to make it open the current player's.
    _card = profileOf(player);
    _index = index;
    _nameText.setText(shortName(player.name(), NAME_LENGTH));
    _levelText.setText(std::to_string(player.level()));
    _moneyText.setText(std::to_string(player.money()));
    _avatarID = player.getMyAvatar();
    _avatar.show(_avatarID, _card.userType, _card.url);
    _giftContainer.clear();
    _balloon.setVisible(false);
}

void ProfileHolder::updateAvatar(int avatarID) {
    // `std::exchange` stores the new id and returns the old one, so an unchanged avatar is not
    // shown anew.
    if (std::exchange(_avatarID, avatarID) != avatarID) _avatar.show(avatarID, _card.userType, _card.url);
}

void ProfileHolder::setTurn(int seconds) {
    _timeText.setText(std::to_string(seconds));
    _timeText.setVisible(true);
    _timeIndicator.setVisible(true);
}

void ProfileHolder::endTurn() {
    _timeText.setVisible(false);
    _timeIndicator.setVisible(false);
}

void ProfileHolder::talk(const std::string& text) {
    _talkString->setText(text);
    Library::setRightToLeft(*_talkString, Library::readsRightToLeft(text));
    _balloon.setVisible(true);
    // An earlier balloon may have faded partly or down to 0. From here the words stay for 2
    // seconds and fade for 2 more.
    _balloon.setAlpha(1);
    _balloonTween =
        engine::tween(_balloon, BALLOON_FADE_TIME,
                      {.alpha = 0, .delay = BALLOON_STAY_TIME, .onComplete = [this] { _balloon.setVisible(false); }});
}

void ProfileHolder::laugh() {
    _avatar.laugh();
}

float ProfileHolder::giftContainerPosX() const {
    // The spot's own x counts from the panel's edge. A panel at 600 with its spot at 50 gives 650;
    // a panel at 20 that gets this as its start stores 630.
    return _sprite.x() + _giftContainer.x();
}

void ProfileHolder::setGiftStartPosX(float x) {
    _giftStartPostX = x - _sprite.x();
}

void ProfileHolder::getGift(const GiftRow& gift) {
    // The gift's way leads across the other panel.
    _sprite.bringToFront();
    _giftContainer.receive(gift, _giftStartPostX);
    laugh();
}

void ProfileHolder::sendPresent() const {
    // The market is opened with the gift type alone, so the receiving seat is left in the static
    // field first.
    GameScreen::giftIndex = _index;
    popupManager().openMarket(GIFT_TYPE);
}

}  // namespace game
