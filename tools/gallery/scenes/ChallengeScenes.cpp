/*
 * Brings the client to the states of the challenge search, the challenge setup and the sliding
 * notices, and lists them under their scene names. The search scenes are built on one another:
 * openSearch goes from the lobby into the search, searchResults fills it, and challengeSetup
 * carries on from there. Messages are applied to the popup manager directly once the search is
 * open.
 */
#include "gallery/Cast.h"
#include "gallery/Scene.h"
#include "game/popup/PopupManager.h"
#include "support/Seating.h"

namespace gallery {
namespace {

using game::NotificationArgs;
using game::popupManager;
using support::Driver;

void openSearch(Driver& client) {
    enterLobby(client);
    client.tap("Search_Button");
}

void searchResults(Driver& client) {
    openSearch(client);
    client.tap("Arrow_Right");
    client.tap("Male_Button");
    // The results go in before the replies, which concern single players. One reply carries true
    // and the other false, so that one picture has both kinds.
    popupManager().applyMessage(game::SearchResultsMessage{players(14)});
    popupManager().applyMessage(game::ChallengeReplyMessage{player(2).pid, true});
    popupManager().applyMessage(game::ChallengeReplyMessage{player(6).pid, false});
    client.wait(1500);
}

void searchInVain(Driver& client) {
    openSearch(client);
    popupManager().applyMessage(game::SearchResultsMessage{});
}

void challengeSetup(Driver& client) {
    searchResults(client);
    client.tap("Chalenge_Button");
    client.tap("Challenge_Selection_Russian");
}

void slideIn(Driver& client, const NotificationArgs& notice) {
    popupManager().openPopup(notice);
    client.wait(2100);
}

// The notice is copied into the closure, because the scene runs long after this parameter is gone.
auto noticeInLobby(NotificationArgs notice) {
    return [=](Driver& client) {
        enterLobby(client);
        slideIn(client, notice);
    };
}

void noticeAtTable(Driver& client) {
    enterLobby(client);
    support::seating::sitDown(client);
    slideIn(client, {NotificationArgs::FRIEND, player(3)});
}

const Scenes scenes{
    {"challenge-search", searchResults},
    {"challenge-search-empty", searchInVain},
    {"challenge-setup", challengeSetup},
    {"challenge-notice", noticeInLobby({NotificationArgs::CHALLENGE, player(1), "classic"})},
    {"challenge-notice-friend", noticeAtTable},
    {"challenge-notice-shop", noticeInLobby({NotificationArgs::SHOP})},
    {"challenge-notice-ramadan", noticeInLobby({NotificationArgs::RAMADAN})},
};

}  // namespace
}  // namespace gallery
