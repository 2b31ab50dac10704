#include "soak/Soak.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/Engine.h"
#include "game/app/AppShell.h"
#include "game/app/Game.h"
#include "game/piece/Backgammon.h"
#include "game/screen/GameScreen.h"
#include "game/ui/Button.h"
#include "standin/Control.h"
#include "support/Sight.h"
#include "support/TablePlayer.h"

namespace soak {
namespace {

using support::TablePlayer;
using Phase = support::FakePlatform::Phase;

/// The longest way back to the lobby: through a dropped link, a reconnection and a fresh login.
constexpr platform::Milliseconds WAY_HOME = 5 * 60'000;
/// A game that lasts longer is left; its time-outs alone would have ended it.
constexpr platform::Milliseconds LONGEST_GAME = 45 * 60'000;
/// How long a seat may be sought before the search is given up.
constexpr platform::Milliseconds SEAT_TIME = 90'000;
/// After a fault the position is judged only once the link has been whole for this long.
constexpr platform::Milliseconds SETTLING = 4'000;
/// How long a player looks at a splash that has stopped with a message before starting the program again.
constexpr platform::Milliseconds GIVING_UP = 20'000;
/// Gold is topped up below this, so that a long run of losses never stops the play.
constexpr int LOW_GOLD = 2'000;

/// In the order in which a player would take them on the way back to the lobby. Offering to resign comes before
/// closing the offer, and a warning's button before the dialogs beneath it. A device's raised friends strip
/// covers the table list's way back, and its title lowers it.
constexpr std::initializer_list<const char*> WAYS_OUT = {
    "GuestButton", "Game_Option",  "Orange_Button", "Orange_Button_Big", "Close",
    "Close_Small", "Close_Button", "Daily_Button",  "Quit_Button",       "Friends_Panel/Title_Holder"};

engine::Point middleOf(const engine::Node& node) {
    return node.globalBounds().center();
}

bool isButton(const engine::Node* node) {
    return dynamic_cast<const game::Button*>(node) != nullptr;
}

bool onTable() {
    return game::Game::exists() && game::root().getGameScreen() != nullptr;
}

}  // namespace

Soak::Soak(Settings settings) : _settings(settings), _random(settings.seed) {}

// The stand-in outlives the tamperer by a moment; it must not reach for it meanwhile.
Soak::~Soak() {
    if (_tamper) _driver.world().tamper = nullptr;
}

Tally Soak::run() {
    start();
    constexpr standin::Variant VARIANTS[] = {standin::Variant::CLASSIC, standin::Variant::LONG,
                                             standin::Variant::ARABIC};
    int round = 0;
    while (_tally.games < _settings.games) {
        const standin::Variant variant = VARIANTS[round++ % std::size(VARIANTS)];
        const platform::Milliseconds begun = _driver.platform().clock().now();
        const Outcome outcome = playGame(variant);
        if (_settings.verbose) tell(variant, outcome, begun);
        if (outcome == Outcome::ENDED) ++_tally.games;
        if (outcome == Outcome::DESYNC) ++_tally.desyncs;
        if (outcome == Outcome::STUCK) ++_tally.stuck;
        if (outcome == Outcome::DESYNC || outcome == Outcome::STUCK) break;

        if (chance(0.5)) wander();
        if (chance(0.12)) switchLanguage();
        if (chance(0.08)) logOutAndIn();
    }
    if (_faults) _tally.faults += _faults->count();
    if (_tamper) _tally.faults += _tamper->count();
    return _tally;
}

void Soak::start() {
    _driver.prepare(
        {.seed = _settings.seed,
         .standIn = {.seed = static_cast<std::uint32_t>(_settings.seed), .sparringDelay = 1'500, .sparringPace = 250}});
    if (_settings.faults) _faults = std::make_unique<Trouble>(_driver.platform(), _random());
    if (_settings.hostile) {
        _tamper = std::make_unique<Tamper>(_random());
        _driver.world().tamper = [this](std::string bytes) { return (*_tamper)(std::move(bytes)); };
    }
    _driver.launch();
}

bool Soak::isHome() const {
    return game::Game::exists() && game::AppShell::started && _driver.canTap("Room_Screen/Classic");
}

bool Soak::goHome() {
    const platform::Milliseconds begun = _driver.platform().clock().now();
    bool calmed = false;
    while (_driver.platform().clock().now() - begun < WAY_HOME) {
        if (isHome()) break;
        // A server that has garbled the one answer that a dialog waits for can hold a player anywhere. Once it
        // speaks plainly again, a new link must bring the player back to where the game really stands.
        if (_tamper && !calmed && _driver.platform().clock().now() - begun > WAY_HOME / 2) {
            calmed = true;
            _tamper->enabled = false;
            if (const int pid = _driver.control().lastLogin()) _driver.control().dropLink(pid);
        }
        if (tapFirst(WAYS_OUT) || tapAnyButton(true)) {
            wait(700);
        } else if (hasGivenUp()) {
            // The splash tells why it can't go on, and offers nothing: the player starts the program again.
            _driver.launch();
        } else {
            wait(1'000);
        }
    }
    if (_tamper) _tamper->enabled = true;
    if (isHome()) return true;
    std::vector<std::string> shown = _driver.texts();
    shown.resize(std::min<size_t>(shown.size(), 12));
    _trouble = "no way back to the lobby; the screen shows:";
    for (const std::string& text : shown) _trouble += " \"" + text + "\"";
    _trouble += "; the buttons within reach are:";
    for (const engine::Node* node : support::sight::shownNodes()) {
        if (isButton(node) && support::sight::reach(*node)) _trouble += " " + support::sight::pathOf(*node);
    }
    return false;
}

bool Soak::hasGivenUp() {
    const std::string status = _driver.status();
    if (status.empty() || status == support::Driver::text("Loading")) {
        _givenUpSince.reset();
        return false;
    }
    const platform::Milliseconds now = _driver.platform().clock().now();
    if (!_givenUpSince) _givenUpSince = now;
    if (now - *_givenUpSince < GIVING_UP) return false;
    _givenUpSince.reset();
    return true;
}

Soak::Outcome Soak::playGame(standin::Variant variant) {
    if (!goHome()) return Outcome::STUCK;
    standin::Control& control = _driver.control();
    const int pid = control.lastLogin();
    if (control.account(pid).gold < LOW_GOLD)
        control.editAccount(pid, [](standin::Account& account) { account.gold += 20'000; });
    control.forceVariant(variant == standin::Variant::ARABIC ? std::optional(variant) : std::nullopt);

    tapFirst({"Quick_Game_Button"});
    wait(600);
    tapFirst({variant == standin::Variant::LONG ? "Long_Backgammon" : "Classic_Backgammon"});

    TablePlayer player(_driver.platform(), control);
    const platform::Milliseconds begun = _driver.platform().clock().now();
    std::optional<int> finishedBefore;
    while (_driver.platform().clock().now() - begun < LONGEST_GAME) {
        const std::optional<standin::TableView> table = control.table(pid);
        if (table && !finishedBefore) finishedBefore = table->gamesFinished;
        if (table && finishedBefore && table->gamesFinished > *finishedBefore) return Outcome::ENDED;
        if (!table && (finishedBefore || _driver.platform().clock().now() - begun > SEAT_TIME)) return Outcome::LEFT;

        if (TablePlayer::canMove()) {
            if (!judge()) return Outcome::DESYNC;
            if (const auto advice = control.advice(pid)) {
                player.drag({advice->from, advice->to});
                ++_moves;
                wait(std::uniform_int_distribution<int>(60, 400)(_random));
                continue;
            }
        } else if (TablePlayer::canRoll()) {
            const engine::Point middle = middleOf(*game::root().getGameScreen()->find("Dice_Button"));
            _driver.platform().tap(middle.x, middle.y);
        } else if (onTable() && TablePlayer::board().isMyTurn()) {
            // Whatever a stray touch opened is closed again while the clock runs.
            tapFirst({"Close", "Close_Small"});
        } else if (onTable() && chance(0.01)) {
            // A stray touch at the table: the chat, the market, a gift, a panel; but no resignation.
            tapAnyButton(false, {"Quit_Button"});
        }
        wait(250);
    }
    return Outcome::LEFT;
}

void Soak::tell(standin::Variant variant, Outcome outcome, platform::Milliseconds begun) {
    static constexpr const char* OUTCOMES[] = {"ended", "left", "stuck", "desync"};
    const double minutes = (_driver.platform().clock().now() - begun) / 60'000;
    std::fprintf(stderr, "game %d: %s, %s after %.1f minutes; %d moves so far\n", _tally.games + 1,
                 standin::nameOf(variant).c_str(), OUTCOMES[static_cast<int>(outcome)], minutes, _moves);
}

bool Soak::judge() {
    if (_settings.hostile || (_faults && !_faults->quietFor(SETTLING))) return true;
    TablePlayer player(_driver.platform(), _driver.control());
    std::string difference;
    // A move may still be on its way to the referee.
    for (int look = 0; look < 30; ++look) {
        try {
            player.checkPosition();
            return true;
        } catch (const std::runtime_error& error) {
            difference = error.what();
        }
        wait(100);
        if (!TablePlayer::canMove()) return true;
    }
    _trouble = difference;
    return false;
}

void Soak::wander() {
    const int touches = 3 + below(12);
    for (int touch = 0; touch < touches; ++touch) {
        const platform::PixelSize size = _driver.platform().window().size();
        const auto somewhere = [&] {
            return engine::Point{std::uniform_real_distribution<float>(0, size.width)(_random),
                                 std::uniform_real_distribution<float>(0, size.height)(_random)};
        };
        const int kind = below(10);
        if (kind < 7) {
            tapAnyButton(false);
        } else if (kind < 9) {
            const engine::Point at = somewhere();
            _driver.platform().tap(at.x, at.y);
        } else {
            const engine::Point from = somewhere();
            const engine::Point to = somewhere();
            _driver.platform().pointer(Phase::DOWN, from.x, from.y);
            wait(30);
            _driver.platform().pointer(Phase::MOVE, to.x, to.y);
            wait(30);
            _driver.platform().pointer(Phase::UP, to.x, to.y);
        }
        wait(300 + below(1'200));
    }
}

void Soak::switchLanguage() {
    if (!goHome() || !tapFirst({"Settings_Button"})) return;
    wait(500);
    std::vector<const char*> languages = {"Turkish", "Russian", "English", "Arabic"};
    std::shuffle(languages.begin(), languages.end(), _random);
    for (const char* language : languages) {
        if (tapFirst({language})) break;
    }
    wait(500);
    // A switch to or from Arabic asks first, and then starts again.
    if (chance(0.8)) tapFirst({"Orange_Button"});
    wait(500);
}

void Soak::logOutAndIn() {
    if (!goHome() || !tapFirst({"Settings_Button"})) return;
    wait(500);
    tapFirst({"Power_Button"});
    wait(500);
}

void Soak::wait(platform::Milliseconds span) {
    _driver.wait(span);
    if (_faults) _faults->step(span);
}

bool Soak::tapFirst(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        if (_driver.canTap(path)) {
            _driver.tap(path);
            return true;
        }
    }
    return false;
}

bool Soak::tapAnyButton(bool inTopDialog, std::initializer_list<std::string_view> except) {
    std::vector<engine::Node*> nodes = support::sight::shownNodes();
    if (inTopDialog && game::Game::exists()) {
        const auto& dialogs = game::root().popupLayer().children();
        if (dialogs.empty()) return false;
        nodes = support::sight::shownBelow(*dialogs.back());
    }
    std::erase_if(nodes, [except](const engine::Node* node) {
        return !isButton(node) || std::find(except.begin(), except.end(), node->name()) != except.end() ||
               !support::sight::reach(*node);
    });
    if (nodes.empty()) return false;
    _driver.tap(*nodes[below(static_cast<int>(nodes.size()))]);
    return true;
}

}  // namespace soak
