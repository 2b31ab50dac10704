#include "support/Seating.h"

#include "game/app/Game.h"
#include "game/connection/ServerController.h"
#include "game/piece/Backgammon.h"
#include "game/piece/BoardState.h"
#include "game/screen/GameScreen.h"

namespace support::seating {
namespace {

// As a pace, 1e9 milliseconds is more than eleven days of virtual time.
constexpr platform::Milliseconds FOR_EVER = 1e9;
constexpr platform::Milliseconds FLIGHT_TIME = 600;
constexpr platform::Milliseconds ROLL_TIME = 1200;

}  // namespace

void sitDown(Driver& client, standin::Variant variant, int stake, int seconds) {
    game::ServerController::getInstance().joinGame(client.control().openTable("1", variant, stake, seconds));
    const auto started = [] { return game::root().getGameScreen() && game::root().getGameScreen()->isStarted(); };
    client.waitUntil(started, "the start of the game");
}

void freezeOpponent(Driver& client) {
    client.world().options().sparringPace = FOR_EVER;
}

void setPosition(Driver& client, std::string_view state, bool myTurn) {
    const int seat = client.world().table().seat;
    game::Position position;
    // The text is read from seat 0, the player's view, and written back below for the seat that
    // the player really has. The variant comes from the client's board, so the game screen must be
    // showing.
    position.restack(game::BoardState::parse(state).value().stacks(TablePlayer::board().model().variant(), 0));
    client.control().setPosition(client.world().pid(), game::BoardState::write(position, seat),
                                 myTurn ? seat : game::otherSeat(seat));
    client.wait(FLIGHT_TIME);
}

void roll(Driver& client, int first, int second) {
    client.control().scriptDice({first, second});
    TablePlayer(client.platform(), client.control()).roll();
    client.wait(ROLL_TIME);
}

void opponentSends(Driver& client, const net::TypedMap& request) {
    client.control().request(client.world().table().opponent, request);
    client.wait(FakeWindow::FRAME_TIME);
}

net::TypedMap action(const std::string& name) {
    net::TypedMap payload;
    payload.setString("action", name);
    return payload;
}

}  // namespace support::seating
