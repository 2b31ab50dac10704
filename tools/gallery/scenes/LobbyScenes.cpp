/*
 * Drives the client to the lobby's top menu, table lists, friends, player card and online players,
 * and repeats some of these scenes in other pages. tableList and friendsMenu start from topMenu,
 * which puts in the friends and the tournament state by hand. inEdition and inNetwork wrap such a
 * function: they prepare the client again with another page and then run the scene unchanged.
 */
#include "gallery/Cast.h"
#include "gallery/Scene.h"
#include "game/app/Game.h"
#include "game/human/Players.h"
#include "game/popup/PopupManager.h"
#include "support/FakePage.h"
#include "support/FakePlatform.h"
#include "support/LocalWorld.h"

namespace gallery {
namespace {

using support::Driver;

void topMenu(Driver& client) {
    enterLobby(client);
    std::vector<game::FriendRow> friends;
    for (const game::PlayerSummary& row : players(9)) friends.push_back({row});
    game::root().setFriends(friends);
    game::root().updateTournament(true);
    client.wait(500);
}

void tableList(Driver& client) {
    topMenu(client);
    client.tap("Classic");
    client.wait(1500);
}

void emptyTableList(Driver& client) {
    enterLobby(client);
    // The claim is made before the tap that opens the list. The empty list is then handed to the
    // game directly.
    client.server().claim("gameListRequest");
    client.tap("Long");
    game::root().updateRooms({}, 0, 0);
}

void friendsMenu(Driver& client) {
    topMenu(client);
    // Outside a page the panel has to be opened by its title before the button inside it can be
    // reached.
    if (!client.setup().page) client.tap("Friends_Panel/Title_Holder");
    client.wait(1000);
    client.tap("Friends_More", 1);
}

void playerCard(Driver& client) {
    enterLobby(client);
    game::popupManager().openPopup(game::profileOf(player(3)));
    client.wait(500);
}

void onlinePlayers(Driver& client) {
    enterLobby(client);
    client.tap("Online_People");
    client.wait(1500);
}

/// The same scene in the page of another edition.
auto inEdition(support::PageParameters parameters, void (*scene)(Driver&)) {
    return [=](Driver& client) {
        // Starting from the client's own setup keeps everything but the page as it was. The scene
        // comes last, because it enters the lobby and the page must be in place by then.
        support::ClientSetup setup = client.setup();
        setup.page = parameters;
        client.prepare(setup);
        scene(client);
    };
}

/// The same scene in the page of a Russian network, whose top menu has the long tournament card and no partner room.
auto inNetwork(std::string_view network, void (*scene)(Driver&)) {
    return [=](Driver& client) {
        support::ClientSetup setup = client.setup();
        setup.page = support::PageParameters{{"rs", "true"}};
        client.prepare(setup);
        // The session comes from the prepared client's world and goes into the page that the setup
        // above has created, so this line must stay between prepare and the scene.
        client.platform().page()->addParameters(client.world().networks().session(network));
        scene(client);
    };
}

// Has to stand above the list: objects in one source file are initialised from top to bottom, and
// the list copies this one into its closures.
const support::PageParameters PORTAL{{"vt", "true"}};

const Scenes scenes{
    {"lobby-top", topMenu},
    {"lobby-tables", tableList},
    {"lobby-tables-empty", emptyTableList},
    {"lobby-friends", friendsMenu},
    {"lobby-player-card", playerCard},
    {"lobby-online", onlinePlayers},
    {"lobby-portal-top", inEdition(PORTAL, topMenu), Scene::Where::IN_PAGES},
    {"lobby-portal-tables", inEdition(PORTAL, tableList), Scene::Where::IN_PAGES},
    {"lobby-network-top", inNetwork("vk", topMenu), Scene::Where::IN_PAGES},
    {"lobby-network-tables", inNetwork("vk", tableList), Scene::Where::IN_PAGES},
};

}  // namespace
}  // namespace gallery
