#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "engine/AllocationCount.h"
#include "support/Seating.h"
#include "support/Sight.h"
#include "support/TablePlayer.h"

namespace bench {
namespace {

using Phase = support::FakePlatform::Phase;
using support::Driver;
using support::TablePlayer;

constexpr int FRAMES = 1000;
constexpr double FRAME_MS = 1000.0 / 60;

/// The most draw calls seen in any frame measured so far.
std::size_t mostDrawCalls = 0;

void noteDrawCalls(Driver& client) {
    mostDrawCalls = std::max(mostDrawCalls, client.platform().fakeGraphics().drawCalls());
}

/// Waits as `Driver::wait` does, noting the draw calls of every frame on the way.
void watch(Driver& client, platform::Milliseconds span) {
    client.platform().advanceUntil(
        [&client] {
            noteDrawCalls(client);
            return false;
        },
        span);
}

/// A point on a small circle round `middle`, in window pixels; a frame apart they are a few pixels apart.
engine::Point around(engine::Point middle, int index) {
    const double angle = index * 0.21;
    return {middle.x + static_cast<float>(30 * std::cos(angle)), middle.y + static_cast<float>(30 * std::sin(angle))};
}

// Each scene moves something in every frame. `between` readies a frame without being timed; `input` is the
// frame's own input, timed with it.

/// The pointer carries a checker of the start position over the board, one move a frame.
struct Dragging {
    explicit Dragging(Driver& client) : client(client) {
        enterLobby(client);
        sitDown(client);
        roll(client, 3, 1);
        from = TablePlayer::topOf(7);
        client.platform().pointer(Phase::DOWN, from.x, from.y);
        for (int index = 0; index < 10; ++index) {
            input(index);
            runFrame(client);
        }
        watch(client, 500);
    }

    void between(int) {}
    void input(int index) {
        const engine::Point at = around({from.x, from.y - 80}, index);
        client.platform().window().pointer.emit({Phase::MOVE, 0, at.x, at.y});
    }

    Driver& client;
    engine::Point from;
};

/// The dice tumbling after the player's roll, roll after roll.
struct Rolling {
    static constexpr int FRAMES_PER_ROLL = 25;

    explicit Rolling(Driver& client) : client(client) {
        enterLobby(client);
        sitDown(client);
    }

    /// Every so often a new turn with the roll button, a tap on it and the server's answer.
    void between(int index) {
        if (index % FRAMES_PER_ROLL != 0) return;
        support::seating::setPosition(client, "0.12;5.05;7.03;11.15;12.05;16.13;18.15;23.02;");
        client.control().scriptDice({1 + rolls % 6, 1 + (rolls + 2) % 6});
        ++rolls;
        TablePlayer(client.platform(), client.control()).roll();
        client.platform().settle();
    }
    void input(int) {}

    Driver& client;
    int rolls = 0;
};

/// A list of the lobby or the market, scrolled by the wheel, a few notches down and up again.
struct Scrolling {
    Scrolling(Driver& client, std::string_view row) : client(client) {
        const std::optional<engine::Point> point = support::sight::reach(client.node(row));
        if (!point) throw std::runtime_error(std::string(row) + " is out of reach");
        at = *point;
    }

    void between(int) {}
    void input(int index) { client.platform().window().wheel.emit({at.x, at.y, index / 8 % 2 == 0 ? 1.0F : -1.0F}); }

    Driver& client;
    engine::Point at;
};

Driver& withTableList(Driver& client, int tables) {
    enterLobby(client);
    openTableList(client, tables);
    return client;
}

Driver& withMarket(Driver& client) {
    enterLobby(client);
    openMarket(client);
    watch(client, 500);
    return client;
}

/// The classic zone's list of tables.
struct TableList : Scrolling {
    TableList(Driver& client, int tables) : Scrolling(withTableList(client, tables), "Game_Line") {}
};

/// The market's first list.
struct MarketList : Scrolling {
    explicit MarketList(Driver& client) : Scrolling(withMarket(client), "Item_70") {}
};

/// Runs the scene's frames, and answers the median CPU time of those that drew, in milliseconds.
template <typename Scene>
double frameCost(Driver& client, Scene& scene, int frames) {
    std::vector<double> costs;
    for (int index = 0; index < frames; ++index) {
        scene.between(index);
        const double start = threadMilliseconds();
        scene.input(index);
        const bool drew = runFrame(client);
        const double cost = threadMilliseconds() - start;
        noteDrawCalls(client);
        if (drew) costs.push_back(cost);
    }
    // A frame that draws nothing costs next to nothing, and would flatter the median; the dice change every
    // other frame.
    if (costs.size() < static_cast<size_t>(frames / 4))
        throw std::runtime_error("a scene that should move stands still");
    return median(std::move(costs));
}

/// The same for a new client in that scene, after a few frames to warm up.
template <typename Scene, typename... Arguments>
double frameCost(int frames, Arguments... arguments) {
    Driver client;
    Scene scene(client, arguments...);
    frameCost(client, scene, 40);
    return frameCost(client, scene, frames);
}

/// The busiest of the scenes: a checker dragged, dice rolling, the lobby's longest list and the market.
double frameShare() {
    const double busiest = std::max({frameCost<Dragging>(FRAMES), frameCost<Rolling>(FRAMES),
                                     frameCost<TableList>(FRAMES, 1000), frameCost<MarketList>(FRAMES)});
    return busiest / FRAME_MS;
}

double drawCalls() {
    constexpr int FEW = 60;
    mostDrawCalls = 0;
    {
        Driver client;
        enterLobby(client);
        watch(client, 1000);
        for (const game::MarketTab tab :
             {game::MarketTab::AVATAR_TYPE, game::MarketTab::BACKGAMMON_TYPE, game::MarketTab::BACKGROUND_TYPE,
              game::MarketTab::GOLD_TYPE, game::MarketTab::GIFT_TYPE}) {
            openMarket(client, tab);
            watch(client, 1000);
        }
    }
    frameCost<Dragging>(FEW);
    frameCost<Rolling>(FEW);
    frameCost<TableList>(FEW, 1000);
    frameCost<MarketList>(FEW);
    return static_cast<double>(mostDrawCalls);
}

int writesOf(Driver& client) {
    int writes = 0;
    for (const auto& link : client.platform().network().links) writes += link->clientWrites;
    return writes;
}

/// The most that one frame allocates while a checker is dragged, or while the dice roll.
double frameAllocations() {
    std::size_t most = 0;
    // Left out: a frame in which a text changes, such as the turn's clock, since it makes the text's picture
    // anew; and one in which the client writes to the server, such as its ping, since the fake wire allocates
    // for every message.
    const auto note = [&most](Driver& client, const auto& frame) {
        const auto quiet = [&client, texts = client.platform().fakeText().drawn, writes = writesOf(client)] {
            return client.platform().fakeText().drawn == texts && writesOf(client) == writes;
        };
        const std::size_t before = engine::allocationCount();
        frame();
        const std::size_t made = engine::allocationCount() - before;
        if (quiet()) most = std::max(most, made);
    };
    {
        Driver client;
        Dragging scene(client);
        for (int index = 0; index < 200; ++index) {
            scene.between(index);
            note(client, [&] {
                scene.input(index);
                runFrame(client);
            });
        }
    }
    Driver client;
    Rolling scene(client);
    for (int index = 0; index < 200; ++index) {
        scene.between(index);
        note(client, [&] { runFrame(client); });
    }
    return static_cast<double>(most);
}

double idleFrames() {
    Driver client;
    enterLobby(client);
    client.wait(5000);
    const int before = client.platform().fakeGraphics().framesDrawn();
    client.wait(10'000);
    return client.platform().fakeGraphics().framesDrawn() - before;
}

engine::Point middleOf(const platform::Vertex* quad) {
    float x = 0;
    float y = 0;
    for (int corner = 0; corner < 4; ++corner) {
        x += quad[corner].x / 4;
        y += quad[corner].y / 4;
    }
    return {x, y};
}

/// Whether `now` holds a quad of the same picture as one of `before`, with its middle moved by `shift`.
bool holdsMoved(const std::vector<platform::Vertex>& before, const std::vector<platform::Vertex>& now,
                engine::Point shift) {
    constexpr float NEAR = 0.5F;
    for (std::size_t old = 0; old + 4 <= before.size(); old += 4) {
        const engine::Point wanted = middleOf(&before[old]) + shift;
        for (std::size_t quad = 0; quad + 4 <= now.size(); quad += 4) {
            const engine::Point middle = middleOf(&now[quad]);
            if (before[old].u == now[quad].u && before[old].v == now[quad].v && std::abs(middle.x - wanted.x) < NEAR &&
                std::abs(middle.y - wanted.y) < NEAR) {
                return true;
            }
        }
    }
    return false;
}

/// The frames drawn after a move of the pointer before one shows the dragged checker where the pointer is;
/// the worst of many moves.
double dragLagFrames() {
    constexpr int PATIENCE = 6;
    const engine::Point shift{13, -9};
    Driver client;
    Dragging scene(client);
    const support::FakeGraphics& graphics = client.platform().fakeGraphics();
    const auto moveTo = [&client](engine::Point at) {
        client.platform().window().pointer.emit({Phase::MOVE, 0, at.x, at.y});
    };
    int worst = 0;
    for (int move = 0; move < 30; ++move) {
        const engine::Point from = around({scene.from.x, scene.from.y - 80}, move);
        moveTo(from);
        for (int frame = 0; frame < PATIENCE; ++frame) runFrame(client);
        const std::vector<platform::Vertex> before = graphics.vertices();
        moveTo(from + shift);
        int lag = 0;
        while (lag < PATIENCE && !(runFrame(client) && holdsMoved(before, graphics.vertices(), shift))) ++lag;
        worst = std::max(worst, lag);
    }
    return worst;
}

double listScaling() {
    return frameCost<TableList>(FRAMES, 1000) / frameCost<TableList>(FRAMES, 10);
}

}  // namespace

std::vector<Figure> frameFigures() {
    return {
        {"frame_share", 0.03, frameShare},          {"draw_calls", 40, drawCalls},
        {"frame_allocations", 0, frameAllocations}, {"idle_frames", 0, idleFrames},
        {"drag_lag_frames", 0, dragLagFrames},      {"list_scaling", 1.5, listScaling},
    };
}

}  // namespace bench
