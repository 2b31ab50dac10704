/*
 * Calls the player to a tournament game and, if a game is on screen, leaves that one first. The
 * panel shows the call and runs join when pressed; join follows at once or waits for the lobby.
 */
#include "game/popup/GotoTournament.h"

#include "engine/Timers.h"
#include "game/app/Game.h"
#include "game/connection/ServerController.h"
#include "game/popup/DialogFactories.h"

namespace game {
namespace {
constexpr engine::Milliseconds RETRY_PERIOD = 1000;
}

DialogPtr<GotoTournamentArgs> makeDialog(const GotoTournamentArgs&) {
    return std::make_shared<GotoTournament>();
}

GotoTournament::GotoTournament()
    : Dialog(CallPanel::TEMPLATE, CallPanel::PART),
      _panel(*this, {"tournament", "gotoTournament", [this] { join(); }}) {}

void GotoTournament::update(const GotoTournamentArgs& args) {
    _tournament = tables::tournament(args.tournamentID);
    _panel.show(args.call, _tournament != nullptr);
}

// Dropping the timer keeps a closed dialog from joining a table later.
void GotoTournament::destroy() {
    _retry.reset();
    _panel.stop();
}

void GotoTournament::join() {
    if (root().currentScreenID() != Game::GAME_SCREEN) return follow();
    ServerController::getInstance().leaveGameRoom();
    // Looks once a second until the lobby is showing, as the room is not yet left when the call
    // above returns.
    _retry = engine::every(RETRY_PERIOD, [this] {
        if (root().currentScreenID() == Game::ZONE_SCREEN) follow();
    });
}

void GotoTournament::follow() {
    _panel.follow([this] {
        // The pointer is not null here: the panel runs this only if show was told that the
        // tournament was found.
        ServerController::getInstance().joinTournament(_tournament->variant, _tournament->time, _tournament->id);
    });
}

}  // namespace game
