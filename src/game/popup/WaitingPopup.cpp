/*
 * Lays out two faces of one dialog, a tournament notice and the stake, time and quit button of an
 * open table. The constructor makes both, and update shows one and hides the other.
 */
#include "game/popup/WaitingPopup.h"

#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/connection/ServerController.h"
#include "game/popup/DialogFactories.h"

namespace game {
namespace {

constexpr TextLook BODY{.size = 26, .color = INK, .font = Fonts::MyriadProSemiBold};
constexpr TextLook VALUE{
    .size = 26, .color = INK, .font = Fonts::MyriadProSemiBold, .align = engine::HAlign::LEFT, .oneLine = true};

}  // namespace

WaitingPopup::WaitingPopup()
    : Dialog("Popup", "Opponent_Waiting"),
      _stakeText(text("Bet_Value", "", VALUE)),
      _timeText(text("Time_Value", "", VALUE)),
      _tournamentText(label("Tournament_Text", "tournamentWaitingOpponent", BODY)) {
    label("Title", "opponentWaiting", {.size = 35});
    // The quit button is in this list too, which is what keeps it away from a tournament table. A
    // new part for open tables has to be listed here, or it would stay visible in both cases.
    _openTableParts = {
        &label("Bet_Label", "bet", BODY),
        &label("Time_Label", "turnTime", BODY),
        &image("Coin"),
        &image("Time"),
        &_stakeText,
        &_timeText,
        &button("Orange_Button_Big", "quitTable", [] { ServerController::getInstance().leaveGameRoom(); })};
}

void WaitingPopup::update(const WaitingArgs& args) {
    for (engine::Node* part : _openTableParts) part->setVisible(!args.isTournament);
    _tournamentText.setVisible(args.isTournament);
    // Stake and time come from the game's current details, not from the arguments, so those have
    // to be set before the update.
    _stakeText.setText(std::to_string(root().details().money));
    _timeText.setText(std::to_string(root().details().time) + " " + Language::getText("sec"));
}

DialogPtr<WaitingArgs> makeDialog(const WaitingArgs&) {
    return std::make_shared<WaitingPopup>();
}

}  // namespace game
