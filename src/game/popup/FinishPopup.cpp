/*
 * Shows who won, with the gold and experience gained, and takes the player from the table when the
 * time is up. Update fills the view and starts the countdown; the leave button does the same as
 * its end, only sooner. Destroy stops the countdown and, after a mars win left by the button, puts
 * off an offer to post the result until the lobby is there. The flags _wonMars and _leaving carry
 * that decision from one call to the next.
 */
#include "game/popup/FinishPopup.h"

#include "engine/Timers.h"
#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/connection/MessageFactory.h"
#include "game/connection/ServerController.h"
#include "game/helper/PostHelper.h"
#include "game/helper/SoundControlManager.h"
#include "game/piece/Backgammon.h"
#include "game/piece/Gains.h"
#include "game/popup/PopupManager.h"
#include "game/screen/GameScreen.h"

namespace game {
namespace {

constexpr int SECONDS_TO_DECIDE = 20;
constexpr int SECONDS_IN_TOURNAMENT = 5;
/// The client's clock lags behind the server's, so a time-out can come with this much still showing.
constexpr int TIME_OUT_SLACK = 2;
constexpr int HIGHEST_LEVEL_WITHOUT_POSTS = 3;
constexpr TextLook GAIN{.size = 26, .color = INK, .font = Fonts::MyriadProSemiBold, .oneLine = true};

// True when the game ended on the player's own turn with the clock almost out: 2 still counts, 3
// does not.
bool ranOutOfTime() {
    const GameScreen* screen = root().getGameScreen();
    return screen != nullptr && screen->backgammon().isMyTurn() && screen->getTurnTime() <= TIME_OUT_SLACK;
}

// Runs after the dialog has closed, so it checks afresh that the lobby is showing and both players
// are known. Level 4 is the lowest that gets the offer.
void offerMarsPost() {
    if (root().currentScreenID() != Game::ZONE_SCREEN || root().me() == nullptr) return;
    if (me().userType() != FB_USER || me().level() <= HIGHEST_LEVEL_WITHOUT_POSTS) return;
    const Player* loser = root().opponentPlayer();
    if (loser == nullptr) return;
    // The handler keeps the two names instead of the players, who may be gone by the time the
    // question is answered.
    popupManager().warn("postThis", [winner = me().name(), loser = loser->name()] {
        PostHelper::post(PostHelper::MARS, winner, loser);
    });
}

}  // namespace

FinishPopup::FinishPopup()
    : Dialog("Popup2", "Finish_Popup"),
      _title(text("Title", "", {.size = 35})),
      _goldText(text("Gold_Holder", "", GAIN)),
      _experienceText(text("Experience_Holder", "", GAIN)),
      _countText(text(image("Count_Down").bounds(), "", {.size = 30, .color = INK, .font = Fonts::MyriadProSemiBold})),
      _playButton(button("Green_Button", "play", [] { MessageFactory::prepareAndSend(MessageFactory::START_GAME); })),
      _leaveButton(button("Orange_Button", "leave", [this] { leave(); })) {}

void FinishPopup::update(const FinishArgs& args) {
    const GameDetails& table = root().details();
    // An id of -1 marks a table outside any tournament.
    const bool tournament = table.tournamentID != -1;
    const bool won = args.winnerSeat == me().index();
    _wonMars = won && args.winType == MARS_GAME;

    // A tournament game has neither button, so there only the countdown leads away from the table.
    _playButton.setVisible(!tournament);
    _leaveButton.setVisible(!tournament);
    image("Win_Background").setVisible(won);
    image("Lost_Background").setVisible(!won);
    Language::registerText(won ? "gameWon" : "gameLost", _title);
    // The loser is shown 0 gold, but still gets the experience set for a loss.
    _goldText.setText(std::to_string(won ? gains::gold(table.money, args.winType) : 0));
    _experienceText.setText(std::to_string(won ? gains::experience(args.winType) : gains::LOSS_EXPERIENCE));
    SoundControlManager::getInstance().openEffect(won ? SoundControlManager::ApplauseSound
                                                      : SoundControlManager::LaughSound);
    if (!won && ranOutOfTime()) {
        popupManager().openPopup(WarningArgs{Language::format("turnTimePassed", std::to_string(table.time)), {}, {}});
    }

    // The end of the countdown leaves without setting _leaving, so a player who lets it run out
    // gets no offer to post.
    _countdown.start(
        tournament ? SECONDS_IN_TOURNAMENT : SECONDS_TO_DECIDE,
        [this](int secondsLeft) { _countText.setText(std::to_string(secondsLeft)); },
        [] { ServerController::getInstance().leaveGameRoom(); });
}

void FinishPopup::destroy() {
    // The countdown must not outlive the dialog, or it would take the player out of the game that
    // follows.
    _countdown.stop();
    // The switch to the lobby is closing every dialog, so the offer has to wait until that is over.
    if (std::exchange(_leaving, false) && _wonMars) _marsOffer = engine::after(0, offerMarsPost);
}

// The flag is set before the room is left, because destroy reads it when that closes the dialog.
// Destroy also clears it, so a later closing makes no second offer.
void FinishPopup::leave() {
    _leaving = true;
    ServerController::getInstance().leaveGameRoom();
}

DialogPtr<FinishArgs> makeDialog(const FinishArgs&) {
    return std::make_shared<FinishPopup>();
}

}  // namespace game
