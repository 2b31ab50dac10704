#include <malloc.h>

#include <algorithm>
#include <stdexcept>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "game/popup/PopupManager.h"
#include "support/Seating.h"
#include "support/Sight.h"
#include "support/TablePlayer.h"

namespace bench {
namespace {

using support::Driver;

constexpr double MEGABYTE = 1024.0 * 1024;
constexpr double KILOBYTE = 1024;

/// The time from a tap on the guest button to the lobby: the time that the client waits for, and the CPU time
/// that it works in between, with real codecs and fonts.
double startupRatio() {
    Driver client;
    client.prepare({.pixels = true});
    client.launch();
    client.waitUntil([&client] { return client.canTap("GuestButton"); }, "the guest button");
    const engine::Point button = support::sight::reach(client.node("GuestButton")).value();

    support::FakePlatform& platform = client.platform();
    const double started = platform.clock().now();
    const double work = threadMilliseconds();
    platform.tap(button.x, button.y);
    client.awaitLobby();
    const double elapsed = platform.clock().now() - started + threadMilliseconds() - work;
    return elapsed / FIXED_TIMERS_MS;
}

/// From the start roll of a game to its end, in a position where the player bears off the last checker.
void playShortGame(Driver& client) {
    const int finished = client.world().table().gamesFinished;
    support::seating::setPosition(client, "0.01;23.11;");
    support::TablePlayer(client.platform(), client.control()).playGame();
    client.waitUntil([&client] { return client.isOpen(game::PopupId::FINISH); }, "the game's result");
    if (client.world().table().gamesFinished != finished + 1) throw std::runtime_error("a game did not end");
}

/// Asks for the next game at the same table, and waits for its start roll.
void playAgain(Driver& client) {
    const int finished = client.world().table().gamesFinished;
    // Reaching a level is celebrated over the result; the player puts it away first.
    if (client.isOpen(game::PopupId::LEVEL_UP)) {
        client.tap("Level_Up/Yellow_Button");
        client.wait(500);
    }
    client.tap("Green_Button");
    client.waitUntil(
        [&client, finished] {
            const standin::TableView table = client.world().table();
            return table.gamesFinished == finished && table.phase == standin::Phase::START_ROLL &&
                   !client.isOpen(game::PopupId::FINISH);
        },
        "the next game");
    client.wait(500);
}

/// The most video memory that the walk holds at any moment from the lobby on, overlaps of screens and dialogs
/// included.
double textureMegabytes() {
    Driver client;
    enterLobby(client);
    // Only now: entering makes the platform anew.
    support::FakeGraphics& graphics = client.platform().fakeGraphics();
    graphics.takePeakTextureBytes();
    for (const game::MarketTab tab : {game::MarketTab::AVATAR_TYPE, game::MarketTab::BACKGAMMON_TYPE,
                                      game::MarketTab::BACKGROUND_TYPE, game::MarketTab::GIFT_TYPE}) {
        game::popupManager().openMarket(tab);
        client.wait(2000);
    }
    client.tap("Market/Close");
    client.wait(1000);
    game::popupManager().openPopup(game::HelpArgs{});
    client.wait(2000);
    client.tap("Help_Popup/Close");
    client.wait(1000);
    support::seating::sitDown(client);
    client.wait(2000);
    playShortGame(client);
    client.wait(3000);
    return static_cast<double>(graphics.takePeakTextureBytes()) / MEGABYTE;
}

/// The bytes that the heap holds for the program.
double liveHeap() {
    const struct mallinfo2 heap = mallinfo2();
    // A sanitizer's allocator, for one, answers nothing.
    if (heap.uordblks == 0) throw std::runtime_error("the C library does not tell how much the heap holds");
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Lets the fakes forget what they have noted for tests, which is no memory of the client's.
void forgetRecords(Driver& client) {
    client.server().forgetReceived();
    client.platform().http().requests.clear();
    client.platform().audio().played.clear();
}

/// How much more the heap holds after 200 short games at one table than after 20.
double growthKilobytes() {
    Driver client;
    client.prepare({.standIn = {.sparringPlayers = false, .dailyBonus = false, .sparringPace = 100}});
    client.logIn();
    client.wait(3000);
    support::seating::sitDown(client);
    double after20 = 0;
    for (int game = 1; game <= 200; ++game) {
        playShortGame(client);
        playAgain(client);
        forgetRecords(client);
        if (game == 20) after20 = liveHeap();
    }
    return (liveHeap() - after20) / KILOBYTE;
}

}  // namespace

std::vector<Figure> sessionFigures() {
    return {
        {"startup_ratio", 2.0, startupRatio},
        {"texture_mb", 54, textureMegabytes},
        {"growth_kb", 512, growthKilobytes},
    };
}

}  // namespace bench
