/*
 * Brings a client into a known state and offers two kinds of time to measure it by.
 * threadMilliseconds reads the CPU time that the calling thread has really spent, while runFrame
 * moves the platform's own clock, so a frame's cost is the difference between two readings taken
 * around runFrame. enterLobby comes first; sitDown and openTableList go on from the lobby, and
 * roll needs the game that sitDown leaves.
 */
#include "bench/Measure.h"

#include <time.h>

#include <algorithm>
#include <memory>

#include "game/popup/PopupManager.h"
#include "support/SampleMessages.h"
#include "support/Seating.h"

namespace bench {

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // 1 s and 500'000'000 ns give 1000 + 500 = 1500. A single reading says little; subtract two
    // from the same thread.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Works on a copy, since nth_element reorders what it is given. An even count gives the upper of
// the middle two, not their mean: {4, 1, 3, 2} gives 3. No values give 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

bool runFrame(support::Driver& client) {
    support::FakePlatform& platform = client.platform();
    const int before = platform.fakeGraphics().framesDrawn();
    platform.clock().moveTo(platform.clock().now() + support::FakeWindow::FRAME_TIME);
    platform.window().runFrame();
    return platform.fakeGraphics().framesDrawn() > before;
}

void enterLobby(support::Driver& client, support::ClientSetup setup) {
    client.prepare(std::move(setup));
    client.logIn({.money = 250'000, .zuz = 400, .level = 20});
    client.wait(3000);
}

void sitDown(support::Driver& client) {
    support::seating::freezeOpponent(client);
    support::seating::sitDown(client);
    support::TablePlayer(client.platform(), client.control()).playStartRoll();
    support::seating::setPosition(client, "0.12;5.05;7.03;11.15;12.05;16.13;18.15;23.02;");
    client.wait(1000);
}

void roll(support::Driver& client, int first, int second) {
    support::seating::roll(client, first, second);
}

void openMarket(support::Driver& client, game::MarketTab tab) {
    game::popupManager().openMarket(tab);
    client.wait(2000);
}

void openTableList(support::Driver& client, int tables) {
    auto listed = std::make_shared<std::vector<net::TypedMap>>();
    for (int id = 0; id < tables; ++id) {
        // Ids start at 1, and the money runs from 100 to 590, starting over every 50 tables.
        listed->push_back(support::sampleDetails().setInteger("id", id + 1).setInteger("money", 100 + id % 50 * 10));
    }
    // The server answers each page that the list asks for out of those tables.
    client.server().claim("gameListRequest", [&client, listed](const net::TypedMap& request) {
        const std::vector<int> interval = request.getIntegerArray("pageInterval");
        const auto total = static_cast<int>(listed->size());
        // Clamping lets a page run past the end: of 50 tables, the interval 40 to 60 gives the
        // last ten.
        const auto at = [&](size_t end) { return listed->begin() + std::clamp(interval.at(end), 0, total); };
        client.server().send(support::sampleMessage("gameListRequest")
                                 .setInteger("totalGameCount", total)
                                 .setTypedMapArray("list", {at(0), at(1)})
                                 .setIntegerArray("pageInterval", interval));
    });
    client.tap("Classic");
    client.wait(3000);
}

}  // namespace bench
