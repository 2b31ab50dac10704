/*
 * Shows the latest message about the player's tournament, kept in _shown, as one of two views. A
 * stage of 0 or less gives the waiting view with pairings and countdown, a higher one the bracket,
 * whose positions are filled from the flat list of pairings. While the waiting view has time left,
 * a clock counts it down each second and asks the server for news on every fifth tick; the answer
 * comes back through applyMessage() to update().
 */
#include "game/popup/MyTournamentPopup.h"

#include <algorithm>

#include "engine/Timers.h"
#include "game/app/Language.h"
#include "game/connection/MessageFactory.h"
#include "game/popup/DialogFactories.h"
#include "game/popup/FirstStageGame.h"
#include "game/popup/TournamentParts.h"
#include "game/util/Library.h"

namespace game {
namespace {

constexpr int COUNTDOWN_STAGE = -1;
constexpr int TICKS_PER_REQUEST = 5;

constexpr size_t MOST_GAMES = 8;
constexpr size_t COLUMNS = 2;
constexpr engine::Size GAME_GAP{125, 20};

// The bracket's positions, from 0: the stage of eight, the stage of four, the final and the winner.
constexpr size_t STAGE_OF_FOUR = 8;
constexpr size_t FINAL = 12;
constexpr size_t WINNER = 14;

/// Where the bracket begins in the list of pairings, and among the positions.
struct BracketStart {
    size_t pairing = 0;
    size_t position = 0;
};

/// Any count is taken as the next field of 4, 8, 16 and so on. The stages before that of eight are left out.
BracketStart bracketStart(int playerCount) {
    if (playerCount <= 4) return {.position = STAGE_OF_FOUR};
    size_t field = 8;
    while (field < static_cast<size_t>(playerCount)) field *= 2;
    // A field has as many pairings before its stage of eight as it has players beyond eight: 10
    // players make a field of 16, whose first 8 pairings are skipped, and a field of 32 skips 16 +
    // 8 = 24.
    return {.pairing = field - 8};
}

/// The id names a kind of tournament, which is held again and again.
bool isSameTournament(const MyTournamentArgs& earlier, const MyTournamentArgs& later) {
    // Only the keys are compared, since a player's data may change during a tournament. A lower
    // stage than before or another set of players means a new one.
    const auto sameKey = [](const auto& a, const auto& b) { return a.first == b.first; };
    return earlier.tournamentID == later.tournamentID && earlier.stage <= later.stage &&
           std::equal(earlier.players.begin(), earlier.players.end(), later.players.begin(), later.players.end(),
                      sameKey);
}

}  // namespace

DialogPtr<MyTournamentArgs> makeDialog(const MyTournamentArgs&) {
    return std::make_shared<MyTournamentPopup>();
}

// The two views are declared before the text fields, and must stay so, because the description and
// the countdown are created inside one of them during initialization.
MyTournamentPopup::MyTournamentPopup()
    : Dialog("Popup2", "MyTournament"),
      _waitingView(group("Waiting")),
      _bracketView(group("Bracket")),
      _title(text("Title", "", {.size = 30, .oneLine = true})),
      _description(_waitingView.text("Description", "", {.size = 20, .vAlign = engine::VAlign::TOP})),
      _countdown(_waitingView.group("Countdown")
                     .text("Time_Holder", "", {.size = 28, .color = engine::BLACK, .oneLine = true})) {
    for (size_t place = 0; place < _waitingPrizes.size(); ++place) {
        const std::string holder = "Prize_Holder" + std::to_string(place + 1);
        _waitingPrizes[place] = &_waitingView.text(holder, "", {.size = 20, .color = engine::BLACK, .oneLine = true});
        _bracketPrizes[place] = &_bracketView.text(holder, "", {.size = 14, .color = engine::BLACK, .oneLine = true});
    }
    // There are 15 positions, whose art is numbered from 1. Positions 12 and 13 are the finalists,
    // and 14, the winner, is not marked as one.
    for (size_t position = 0; position <= WINNER; ++position) {
        const bool isFinalist = position >= FINAL && position < WINNER;
        _positions.emplace_back(group("Tree_Holder_" + std::to_string(position + 1)), isFinalist);
    }
    image("Tournament_Game_List").setVisible(false);
    button("Close", [this] { close(); });
}

void MyTournamentPopup::update(const MyTournamentArgs& args) {
    // The comparison needs the earlier message, so it comes before _shown is replaced; everything
    // below reads the new one. Clearing matters because showBracket() leaves a position alone when
    // its pairing isn't there yet.
    if (!isSameTournament(_shown, args)) {
        for (TreePlayer& position : _positions) position.show({});
    }
    _shown = args;

    _title.setText(tournamentTitle(args.tournamentID));
    _waitingView.setVisible(isWaiting());
    image("Tournament_First_Screen").setVisible(isWaiting());
    image("Tournament_Clock").setVisible(isWaiting() && args.remainingTime > 0);
    _bracketView.setVisible(!isWaiting());
    showPrizes();
    if (isWaiting()) {
        showWaitingView();
    } else {
        showBracket();
    }
}

/// An unknown tournament counts as one for gold.
void MyTournamentPopup::showPrizes() {
    const TournamentInfo* tournament = tables::tournament(_shown.tournamentID);
    const bool zuz = tournament && tournament->paysInZuz();
    for (size_t place = 0; place < _shown.prizes.size(); ++place) {
        _waitingPrizes[place]->setText(std::to_string(_shown.prizes[place]));
        _bracketPrizes[place]->setText(std::to_string(_shown.prizes[place]));
        View& currency = group("Tournament_Money" + std::to_string(place + 1));
        currency.setVisible(isWaiting());
        showCurrency(currency, zuz);
    }
    image("Tournament_Gold_Leader").setVisible(!isWaiting() && !zuz);
    image("Tournament_Gem_Leader").setVisible(!isWaiting() && zuz);
}

void MyTournamentPopup::showWaitingView() {
    // The positions belong to the dialog and not to the bracket view, so hiding that view leaves
    // them on the screen.
    for (TreePlayer& position : _positions) position.setVisible(false);
    showPairings();

    const std::string key = "tournamentDesc" + std::to_string(_shown.stage);
    _description.setText(Language::hasText(key) ? Language::getText(key) : "");
    _waitingView.group("Countdown").setVisible(_shown.stage == COUNTDOWN_STAGE);
    _countdown.setText(Library::getStringTime(_shown.remainingTime));
    // The bracket leaves the clock as it is, so a player who has waited here goes on getting news.
    if (_shown.remainingTime <= 0) {
        _clock.reset();
    } else if (!_clock) {
        // Created only when none is running, so the news that arrives during the countdown doesn't
        // restart the second.
        _clock = engine::every(1000, [this] { tick(); });
    }
}

void MyTournamentPopup::showPairings() {
    const engine::Image& pattern = image("Tournament_Game_List");
    const size_t count = std::min(_shown.pairings.size(), MOST_GAMES);
    while (_games.size() < count) _games.push_back(&_waitingView.add<FirstStageGame>(pattern));

    const engine::Point pitch{pattern.size().width + GAME_GAP.width, pattern.size().height + GAME_GAP.height};
    // Fewer lines than there is room for stand in its middle.
    const size_t spareLines = (MOST_GAMES - count) / COLUMNS;
    // 4 games fill 2 of the 4 lines, which leaves 2 spare and moves the top down by one pitch; 5
    // games fill 3 lines and move it by half a pitch.
    const float top = pattern.y() + GAME_GAP.height + static_cast<float>(spareLines) * pitch.y / 2;
    // Games are kept for later updates, so those beyond the present count are hidden rather than
    // removed.
    for (size_t index = 0; index < _games.size(); ++index) {
        FirstStageGame& game = *_games[index];
        game.setVisible(index < count);
        if (index >= count) continue;
        const size_t line = index / COLUMNS;
        game.setPosition(pattern.x() + static_cast<float>(index % COLUMNS) * pitch.x,
                         top + static_cast<float>(line) * pitch.y);
        const auto& [first, second] = _shown.pairings[index];
        game.update(Contestant::of(_shown, first), Contestant::of(_shown, second));
    }
}

void MyTournamentPopup::showBracket() {
    const BracketStart start = bracketStart(_shown.playerCount);
    _bracketView.group("Round_Of_Eight").setVisible(start.position == 0);
    _bracketView.group("Ornaments").setVisible(start.position > 0);

    for (size_t position = 0; position < _positions.size(); ++position) {
        _positions[position].setVisible(position >= start.position);
        if (position < start.position) continue;
        // Two positions share a pairing, the even one taking its first player. In a field of 16,
        // positions 0 and 1 read pairing 8, and the winner at 14 is the first of pairing 15.
        const size_t pairing = start.pairing + (position - start.position) / 2;
        if (pairing >= _shown.pairings.size()) continue;
        const auto& [first, second] = _shown.pairings[pairing];
        _positions[position].show(Contestant::of(_shown, position % 2 == 0 ? first : second));
    }
}

void MyTournamentPopup::tick() {
    // The time stops at 0 while the clock goes on asking; showWaitingView() or destroy() ends it.
    if (_shown.remainingTime > 0) --_shown.remainingTime;
    _countdown.setText(Library::getStringTime(_shown.remainingTime));
    _checkTimer = (_checkTimer + 1) % TICKS_PER_REQUEST;
    if (_checkTimer == 0) MessageFactory::prepareAndSend(MessageFactory::MY_TOURNAMENT);
}

}  // namespace game
