/*
 * Shows the table in its variants, in play, with its dialogs and in every board skin. Most scenes
 * stack up the same way: atTable seats the client, inPlay adds a fixed position and a roll of 5
 * and 3, and the scene then does its own part. What the opponent or the server does is sent by the
 * scene itself, so the pictures don't hang on a live game. The skins are a second set of scenes,
 * built from the item table at start-up.
 */
#include "gallery/Cast.h"
#include "gallery/Scene.h"
#include "game/app/Game.h"
#include "game/connection/ServerController.h"
#include "game/connection/message/MyTournament.h"
#include "game/data/Tables.h"
#include "game/piece/Backgammon.h"
#include "game/popup/PopupManager.h"
#include "support/Seating.h"

namespace gallery {
namespace {

using namespace support::seating;
using standin::Variant;
using support::Driver;
using support::TablePlayer;

constexpr const char* CLASSIC_GAME = "0.11;3.02;4.02;5.04;7.02;9.11;11.13;12.03;16.12;18.14;19.12;20.02;21.11;25.11";
constexpr const char* LONG_GAME = "2.11;4.02;5.12;7.12;8.01;9.11;11.17;14.02;15.12;17.02;18.01;20.01;23.06";
constexpr const char* ARABIC_GAME = "0.17;3.01;5.11;5.02;8.12;11.12;12.02;15.01;15.11;19.12;20.02;23.07";
constexpr const char* BEARING_OFF = "0.02;1.01;2.02;3.01;4.02;19.11;21.12;22.11;23.11";

TablePlayer hand(Driver& client) {
    return {client.platform(), client.control()};
}

// The opponent is frozen before the client sits down, since otherwise it could play on and change
// the table before the picture is taken.
void atTable(Driver& client, Variant variant = Variant::CLASSIC) {
    enterLobby(client);
    freezeOpponent(client);
    sitDown(client, variant);
    client.wait(1000);
}

void inPlay(Driver& client, Variant variant = Variant::CLASSIC, const char* state = CLASSIC_GAME) {
    atTable(client, variant);
    // The position is replaced before the roll, so that 5 and 3 are rolled on these stacks and not
    // on the starting ones. A state string belongs to its variant, so a caller that passes another
    // variant passes a state as well.
    setPosition(client, state);
    roll(client, 5, 3);
}

void chat(Driver& client) {
    inPlay(client);
    const int opponent = client.world().table().opponent;
    for (const char* line : {"Merhaba, bol şans!", "Удачи! Сыграем ещё одну после этой?", "حظاً سعيداً (يا صديقي)!",
                             "That was a very lucky double, but the race is long and my tea is still hot."}) {
        client.control().chat(opponent, line);
    }
    client.wait(100);
    // In some layouts the chat is already open and has no such button to tap. The send button also
    // goes by two names, of which the one that is shown is taken.
    if (client.isShown("Chat_Button")) client.tap("Chat_Button");
    client.tap("Chat_Input");
    client.platform().type("Rastgele!");
    client.tap(client.isShown("Send_Button") ? "Send_Button" : "Chat_Mobile_Send_Button");
    client.wait(100);
}

void gifts(Driver& client) {
    inPlay(client);
    client.control().editAccount(client.world().pid(), [](standin::Account& account) {
        // Added to what the account already owns, while the game is running.
        account.inventory.push_back({70, true, "avatar"});
    });
    opponentSends(client, action("sendGift").setInteger("gid", 16).setInteger("pind", 0));
    opponentSends(client, action("sendGift").setInteger("gid", 21).setInteger("pind", 1));
    client.wait(4500);
}

void finish(Driver& client, bool won) {
    inPlay(client, Variant::CLASSIC, BEARING_OFF);
    const int seat = client.world().table().seat;
    // Seats are 0 and 1, so 1 - seat is the other one: a client in seat 0 that loses gets winner
    // 1, and in seat 1 it gets winner 0.
    client.server().send(action("finish").setInteger("winner", won ? seat : 1 - seat).setInteger("type", 1));
}

void waitForTournamentOpponent(Driver& client) {
    enterLobby(client);
    // Entering the lobby still needs the server's answers, so the scene takes over only afterwards
    // and then sends startGame itself. The game details and prizes are put in before that message,
    // because the waiting dialog is to show them.
    client.server().takeOver();
    game::root().setGameDetails({.money = 0, .time = 30, .type = "classic", .tournamentID = 1});
    // This is a static member, so the prizes stay set after the scene until something assigns them
    // again.
    game::message::MyTournament::TournamentMoneys = {{15000, 7500, 2500}, "gold"};
    client.server().send(action("startGame").setInteger("pIndx", 0).setBoolean("isTournament", true));
    client.wait(1000);
}

const Scenes TABLE{
    {"table-classic-start", [](Driver& client) { atTable(client); }},
    {"table-long-start", [](Driver& client) { atTable(client, Variant::LONG); }},
    {"table-arabic-start", [](Driver& client) { atTable(client, Variant::ARABIC); }},
    {"table-classic-play", [](Driver& client) { inPlay(client); }},
    {"table-long-play", [](Driver& client) { inPlay(client, Variant::LONG, LONG_GAME); }},
    {"table-arabic-play", [](Driver& client) { inPlay(client, Variant::ARABIC, ARABIC_GAME); }},
    {"table-drag",
     [](Driver& client) {
         inPlay(client);
         // The scene ends with the checker lifted and not dropped.
         hand(client).lift({12, 8});
     }},
    {"table-bearing-off",
     [](Driver& client) {
         inPlay(client, Variant::CLASSIC, BEARING_OFF);
         hand(client).drag({4, game::slots::MY_TRAY});
         // The first checker needs time to reach the tray before the second is lifted; that one
         // stays in the hand for the picture.
         client.wait(600);
         hand(client).lift({2, 1});
     }},
    {"table-opponent-turn",
     [](Driver& client) {
         atTable(client);
         // Here the last argument is false, where inPlay leaves the default, because the turn is
         // the opponent's. The dice are scripted before the opponent asks for them, so the roll
         // comes out as 6 and 2.
         setPosition(client, CLASSIC_GAME, false);
         client.control().scriptDice({6, 2});
         opponentSends(client, action("dice"));
         client.wait(1500);
     }},
    {"table-chat", chat},
    {"table-gifts", gifts},
    {"table-dialog-variant",
     [](Driver& client) {
         enterLobby(client);
         client.tap("Quick_Game_Button");
     }},
    {"table-dialog-create",
     [](Driver& client) {
         enterLobby(client);
         game::popupManager().openPopup(game::CreateGameArgs{100, 20000, 20, 100, "classic"});
     }},
    {"table-dialog-waiting",
     [](Driver& client) {
         enterLobby(client);
         client.tap("Classic");
         client.wait(500);
         game::ServerController::getInstance().quickJoin("classic", true);
         // How long the dialog takes to come is not fixed, so the scene waits for the dialog
         // itself and then half a second more for it to settle.
         client.waitUntil([&] { return client.isOpen(game::PopupId::WAITING); }, "the waiting dialog");
         client.wait(500);
     }},
    {"table-dialog-waiting-tournament", waitForTournamentOpponent},
    {"table-dialog-resign",
     [](Driver& client) {
         inPlay(client);
         client.tap("Quit_Button");
     }},
    {"table-dialog-resign-waiting",
     [](Driver& client) {
         inPlay(client);
         client.tap("Quit_Button");
         // Goes one step beyond the scene before: the resignation is offered, and the dialog now
         // waits for the opponent.
         client.tap("Game_Option");
     }},
    {"table-dialog-resign-answer",
     [](Driver& client) {
         inPlay(client);
         opponentSends(client, action("resign").setInteger("type", 2));
     }},
    {"table-dialog-won", [](Driver& client) { finish(client, true); }},
    {"table-dialog-lost", [](Driver& client) { finish(client, false); }},
    {"table-reconnect",
     [](Driver& client) {
         inPlay(client);
         client.server().send(action("reconnect").setBoolean("connected", false));
         client.wait(600);
     }},
};

/// Each board skin, in front of the backgrounds in turn.
const std::vector<Scenes> SKINS = [] {
    // The ids of the backgrounds are gathered in a pass of their own, since a board may come
    // before a background in the item table.
    std::vector<int> backgrounds;
    for (const game::ItemRow& item : game::tables::items()) {
        if (item.type == game::ItemRow::Type::BACKGROUND) backgrounds.push_back(item.id);
    }
    std::vector<Scenes> scenes;
    for (const game::ItemRow& item : game::tables::items()) {
        if (item.type != game::ItemRow::Type::BOARD) continue;
        // The number of skins made so far picks the background, and the remainder starts over at
        // the end: with 3 backgrounds the fourth skin gets index 3 % 3 = 0, the first again. The
        // item table must hold at least one background for this. Both ids are copied into the
        // closure, which runs after the loop has ended.
        const auto play = [skin = item.id,
                           background = backgrounds[scenes.size() % backgrounds.size()]](Driver& client) {
            inPlay(client);
            // The skin is applied after inPlay, because there is no board to dress before the
            // client sits at a table.
            TablePlayer::board().decideBackground(skin);
            TablePlayer::board().decideTableBackground(background);
            client.wait(100);
        };
        // Each skin gets a list of its own with one scene in it, so the size of the outer vector
        // is also the running number used above.
        scenes.push_back({{"table-skin-" + item.atlas, play, Scene::Where::ON_DEVICES}});
    }
    return scenes;
}();

}  // namespace
}  // namespace gallery
