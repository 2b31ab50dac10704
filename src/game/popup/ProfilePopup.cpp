/*
 * Shows one player's card in a dialog that is built once and refilled for each player. The
 * constructor makes the empty text fields and keeps pointers to them; `update` copies the record,
 * writes the numbers and arranges the two buttons. The button handlers read that copy, so they act
 * on the player last shown.
 */
#include "game/popup/ProfilePopup.h"

#include "game/app/Config.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/connection/MessageFactory.h"
#include "game/popup/DialogFactories.h"
#include "game/util/Browser.h"
#include "game/util/Library.h"
#include "platform/Url.h"

namespace game {
namespace {

constexpr engine::Color PLACES_RED = 0xFF0000;

/// Empty for a player whose network has no pages.
std::string networkPage(const ProfileArgs& player) {
    // The id goes into a web address, so characters with a meaning of their own there are encoded
    // first.
    const std::string id = platform::url::encode(player.facebookId);
    switch (player.userType) {
        case FB_USER: return Config::settings().facebookSite + "profile.php?id=" + id;
        case VK_USER: return Config::settings().vkSite + "id" + id;
        case OD_USER: return Config::settings().okSite + "profile/" + id;
        default: return "";
    }
}

TextLook figure(float size, engine::Color color, engine::HAlign align) {
    return {.size = size, .color = color, .font = Fonts::MyriadProSemiBold, .align = align, .oneLine = true};
}

// A text of "Won" with the value 12 reads "Won : 12".
std::string captioned(std::string_view key, const std::string& value) {
    return Language::getText(key) + " : " + value;
}

}  // namespace

DialogPtr<ProfileArgs> makeDialog(const ProfileArgs&) {
    return std::make_shared<ProfilePopup>();
}

ProfilePopup::ProfilePopup() : Dialog("Popup", "Profile_Popup") {
    using engine::HAlign;
    const LabelLook buttonLook{.marginX = 6, .size = 16};
    button("Close", [this] { close(); });
    // Both buttons are kept because `update` hides this one and moves the other.
    _addFriendButton = &button(
        "Add_Friend", "addFriend", [this] { addFriend(); }, buttonLook);
    _profileButton = &button(
        "Profile_Button", "profile", [this] { gotoProfile(); }, buttonLook);
    // The template's position is remembered because `update` may move the button, and the same
    // dialog later serves players for whom it must go back.
    _profileButtonX = _profileButton->x();
    _picture = &picture("Image_Holder");

    _title = &text("Title", "", {.size = 35, .align = HAlign::LEFT, .oneLine = true});
    _money = &text("Money_Holder", "", figure(24, engine::BLACK, HAlign::CENTER));
    _level = &text("Level_Holder", "", figure(24, engine::BLACK, HAlign::CENTER));
    const TextLook line = figure(22, engine::BLACK, Library::leading());
    _gamesPlayed = &text("Played_Holder", "", line);
    _gamesWon = &text("Won_Holder", "", line);
    _gamesRatio = &text("Ratio_Holder", "", line);
    _tournaments = &text("Tournaments_Holder", "", line);
    const TextLook place = figure(24, PLACES_RED, HAlign::LEFT);
    // In the order first, second, third, which `update` relies on when it fills them by index.
    _places = {&text("First_Holder", "", place), &text("Second_Holder", "", place), &text("Third_Holder", "", place)};
}

void ProfilePopup::update(const ProfileArgs& player) {
    using std::to_string;
    // The whole record is kept, not just the id: the friend request needs `pid`, and the page
    // address needs the network and the id there.
    _player = player;
    _title->setText(platform::url::decode(player.name));
    _money->setText(to_string(player.money));
    _level->setText(to_string(player.level));
    _gamesPlayed->setText(captioned("gamesPlayed", to_string(player.gamesPlayed)));
    _gamesWon->setText(captioned("gamesWin", to_string(player.gamesWon)));
    // The sign stands before the number, so 45 reads "%45"; the Russian build shows the bare
    // number.
    _gamesRatio->setText(captioned("gamesRatio", (Config::IS_RUSSIA ? "" : "%") + to_string(player.gamesRatio)));
    _tournaments->setText(captioned("numberOfTournament", to_string(player.standing.tourTotal)));
    _places[0]->setText("x " + to_string(player.standing.tour1));
    _places[1]->setText("x " + to_string(player.standing.tour2));
    _places[2]->setText("x " + to_string(player.standing.tour3));
    _picture->show(player.userType, player.url, true);

    const bool known = root().isMyFriend(player.pid);
    _addFriendButton->setVisible(!known);
    // For a friend the request button is hidden and this one moves to the middle of the frame.
    // Both branches set the position, since the card before may have left the button in the other
    // place.
    _profileButton->setX(known ? frame().center().x : _profileButtonX);
}

void ProfilePopup::destroy() {
    // The dialog stays in the pool after closing, so a picture still loading is called off here.
    _picture->cancel();
}

void ProfilePopup::addFriend() const {
    MessageFactory::prepareAndSend(MessageFactory::FRIEND_REQUEST, _player.pid);
}

void ProfilePopup::gotoProfile() const {
    openInBrowser(networkPage(_player));
}

}  // namespace game
