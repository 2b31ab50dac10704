/*
 * Shows the tournament lists, the waiting room, the brackets, the results and the calls to a game.
 * Most scenes are made by showing, which opens one popup in the lobby from ready arguments; field,
 * result and call build the larger ones from a few numbers. The two call scenes have functions of
 * their own, since one opens two popups together and the other needs a running game.
 */
#include "gallery/Cast.h"
#include "gallery/Scene.h"
#include "game/app/Game.h"
#include "game/connection/ServerController.h"
#include "game/popup/PopupManager.h"
#include "support/TablePlayer.h"

namespace gallery {
namespace {

using support::Driver;

/// Long enough for the pictures to come and for a panel to slide in.
constexpr platform::Milliseconds ARRIVAL = 2500;

template <typename Args>
auto showing(Args args) {
    return [args](Driver& client) {
        enterLobby(client);
        game::popupManager().openPopup(args);
        client.wait(ARRIVAL);
    };
}

/// The players have the keys "1" to `count`, and the first of each pairing wins it. Only the first `known` places
/// of the whole tree are filled.
game::MyTournamentArgs field(int id, int stage, int count, int known) {
    // An even id plays for Zuz and an odd one for gold, so field(4, ...) has prizes of 40, 20 and
    // 10, and field(3, ...) of 40,000, 20,000 and 10,000.
    const bool forZuz = id % 2 == 0;
    game::MyTournamentArgs args{.tournamentID = id,
                                .stage = stage,
                                .remainingTime = stage > 0 ? 0 : 92,
                                .prizes = forZuz ? std::array{40, 20, 10} : std::array{40'000, 20'000, 10'000},
                                .playerCount = count};
    std::vector<std::string> places;
    for (int number = 1; number <= count; ++number) {
        places.push_back(std::to_string(number));
        args.players[places.back()] = player(number);
    }
    // The list grows while it is walked, so winners are paired in their turn until one is left.
    // Four players give 1 2 3 4, then 1 3, then 1: seven places. At stage 0 or below nothing is
    // drawn and the list keeps the players alone.
    for (size_t first = 0; stage > 0 && first + 1 < places.size(); first += 2)
        places.push_back(std::string(places[first]));
    const size_t listed = places.size() + places.size() % 2;
    // Cuts off the places not yet known and fills up to an even length with "-1". For field(8, 2,
    // 4, 6) the seven places become 1 2 3 4 1 3 -1 -1, and so the pairings 1-2, 3-4, 1-3 and an
    // open one. The number known must not exceed the places there are, or this resize would add
    // empty names.
    places.resize(static_cast<size_t>(known));
    places.resize(listed, "-1");
    for (size_t first = 0; first < listed; first += 2) args.pairings.push_back({places[first], places[first + 1]});
    return args;
}

game::TournamentFinishArgs result(int degree, std::array<game::Prize, 3> prizes, game::Prize own) {
    // Player 0 stands first just when the degree is 1; for any other degree player 2 takes that
    // place.
    return {{player(degree == 1 ? 0 : 2), player(1), player(3)}, prizes, degree, own};
}

game::GameCall call(int status, int opponent) {
    return {.remainingTime = 60, .gameID = 12, .status = status, .opponent = player(opponent)};
}

void bothCalls(Driver& client) {
    enterLobby(client);
    game::popupManager().openPopup(game::GotoTournamentArgs{call(1, 1), 1});
    // The first call is left open, so that both are there in one picture.
    game::popupManager().openPopup(game::GotoChallengeArgs{call(2, 4), "long", 500, 60});
    client.wait(ARRIVAL);
}

void callAtTable(Driver& client) {
    enterLobby(client);
    game::ServerController::getInstance().quickJoin("classic");
    // The call must find the client in a running game, so it is opened only after the start roll.
    support::TablePlayer(client.platform(), client.control()).playStartRoll();
    game::popupManager().openPopup(game::GotoTournamentArgs{call(3, 3), 1});
    client.wait(ARRIVAL);
}

const Scenes scenes{
    {"tournament-list", showing(game::TournamentArgs{{{1, 77, 5}, {2, 214, 2}, {3, 48, 7}, {4, 1250, 0}}, "classic"})},
    {"tournament-participants", showing(game::TournamentListArgs{players(7), 3})},
    {"tournament-participants-none", showing(game::TournamentListArgs{{}, 6})},
    {"tournament-waiting", showing(field(3, -1, 8, 5))},
    {"tournament-waiting-drawn", showing(field(4, 0, 16, 16))},
    {"tournament-bracket-16", showing(field(7, 4, 16, 31))},
    {"tournament-bracket-8", showing(field(3, 2, 8, 12))},
    {"tournament-bracket-4", showing(field(8, 2, 4, 6))},
    {"tournament-result", showing(result(1, {{{40'000, 0}, {20'000, 0}, {10'000, 0}}}, {40'000, 0}))},
    {"tournament-result-zuz", showing(result(11, {{{0, 40}, {0, 20}, {0, 10}}}, {}))},
    {"tournament-calls", bothCalls},
    {"tournament-call-at-table", callAtTable},
};

}  // namespace
}  // namespace gallery
