/*
 * Builds a notice for one message: a request with the sender's picture and two answers, or an
 * announcement with one button. update() slides it in, and ok() or cancel() sends the answer, if
 * the kind has one, and closes it. destroy() stops what may still be running.
 */
#include "game/popup/Notification.h"

#include "engine/Timers.h"
#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/connection/MessageFactory.h"
#include "game/human/Players.h"
#include "game/piece/Variant.h"
#include "game/popup/PopupManager.h"
#include "game/util/Library.h"

namespace game {
namespace {

using enum NotificationArgs::Kind;

constexpr platform::Milliseconds SHOP_NOTICE_TIME = 20'000;
constexpr float MESSAGE_SIZE = 17;
constexpr LabelLook BUTTON_LOOK{.size = 20};

/// Whether another player is waiting for the answer.
bool isRequest(NotificationArgs::Kind kind) {
    return kind == FRIEND || kind == CHALLENGE;
}

std::string variantTitle(std::string_view variant) {
    switch (variantNamed(variant)) {
        case Variant::LONG: return Language::getText("longBackgammon");
        case Variant::ARABIC: return Language::getText("arabicBackgammon");
        // A name that stands for neither the long nor the Arabic game gets the classic title.
        default: return Language::getText("classicBackgammon");
    }
}

std::string requestText(const NotificationArgs& request) {
    const std::string name = displayName(request.sender);
    if (request.kind == FRIEND) return Language::format("notificationFriend", name);
    return Language::format("notificationChallenge", name, variantTitle(request.variant));
}

}  // namespace

DialogPtr<NotificationArgs> makeDialog(const NotificationArgs& args) {
    return std::make_shared<Notification>(args);
}

// The base class is set up before any member, so the art is chosen by args.kind and not by _kind.
Notification::Notification(const NotificationArgs& args)
    : Dialog("Popup", isRequest(args.kind) ? "Notification_Friends" : "Notification_Shop"),
      _kind(args.kind),
      _pid(args.sender.pid) {
    if (isRequest(_kind)) {
        buildRequest(args);
    } else {
        buildAnnouncement();
    }
    button("Close_Small", [this] { cancel(); });
}

void Notification::buildRequest(const NotificationArgs& args) {
    text("Message", requestText(args),
         {.size = MESSAGE_SIZE, .color = INK, .align = Library::leading(), .vAlign = engine::VAlign::TOP});
    button(
        "Reject_Notification", "cancel", [this] { cancel(); }, BUTTON_LOOK);
    button(
        "Accept_Notification", "ok", [this] { ok(); }, BUTTON_LOOK);
    image("Friend_Badge").setVisible(_kind == FRIEND);
    image("Challenge_Badge").setVisible(_kind == CHALLENGE);
    _picture = &picture("Image_Holder");
    _picture->show(args.sender, true);
}

void Notification::buildAnnouncement() {
    // An announcement of any kind other than the shop's gets the Ramadan text.
    label("Message", _kind == SHOP ? "notificationShop" : "ramadanNotification", {.size = MESSAGE_SIZE, .color = INK});
    button(
        "Shop_Notification", "ok", [this] { ok(); }, BUTTON_LOOK);
}

void Notification::update(const NotificationArgs&) {
    // At a table the player's own controls are along the bottom.
    _slide.enter(root().currentScreenID() == Game::GAME_SCREEN ? SlideIn::Edge::TOP : SlideIn::Edge::BOTTOM);
    // The shop notice dismisses itself after 20 seconds; the other kinds wait for the player.
    if (_kind == SHOP) _timer = engine::after(SHOP_NOTICE_TIME, [this] { cancel(); });
}

void Notification::destroy() {
    _slide.stop();
    _timer.reset();
    // An announcement has no picture slot.
    if (_picture) _picture->cancel();
}

void Notification::ok() {
    // Presses count only while the slide reports the notice as in, here and in cancel().
    if (!_slide.isIn()) return;
    answer(true);
    // Closing unlocks the screen, so it must come before the market opens.
    close();
    if (_kind == SHOP) popupManager().openPopup(MarketArgs{.tab = AVATAR_TYPE});
}

void Notification::cancel() {
    if (!_slide.isIn()) return;
    // A refusal is sent at once, while the dialog closes only when the slide has ended.
    answer(false);
    _slide.leave([this] { close(); });
}

// A request is answered with 1 for yes or 0 for no and the sender's pid. Announcements match
// neither kind and send nothing.
void Notification::answer(bool accepted) const {
    const int success = accepted ? 1 : 0;
    if (_kind == FRIEND) MessageFactory::prepareAndSend(MessageFactory::FRIEND_RESPONSE, success, _pid);
    if (_kind == CHALLENGE) MessageFactory::prepareAndSend(MessageFactory::CHALLENGE_RESPONSE, success, _pid);
}

}  // namespace game
