/*
 * Calls the player to the table of a challenge, leaving the display and the button to the panel.
 * Update keeps the arguments, since the variant, stake and time are needed only when join opens
 * the table.
 */
#include "game/popup/GotoChallenge.h"

#include "game/app/Game.h"
#include "game/connection/ServerController.h"
#include "game/popup/DialogFactories.h"

namespace game {

DialogPtr<GotoChallengeArgs> makeDialog(const GotoChallengeArgs&) {
    return std::make_shared<GotoChallenge>();
}

GotoChallenge::GotoChallenge()
    : Dialog(CallPanel::TEMPLATE, CallPanel::PART),
      _panel(*this, {"challengeCall", "gotoChallenge", [this] { join(); }}) {}

void GotoChallenge::update(const GotoChallengeArgs& args) {
    _challenge = args;
    _panel.show(args.call);
}

void GotoChallenge::join() {
    // Returns before follow, so a press during a game neither joins nor opens another table.
    if (root().currentScreenID() == Game::GAME_SCREEN) return close();
    _panel.follow([this] {
        ServerController::getInstance().joinChallenge(_challenge.variant, _challenge.money, _challenge.time);
    });
}

}  // namespace game
