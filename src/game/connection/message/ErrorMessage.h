/*
 * Turns a warning code into a text for the player and closes the popups that it makes obsolete.
 * The two disqualifications share `callOffGame`, which may also leave the game screen.
 */
#pragma once

#include "game/app/Game.h"
#include "game/connection/message/Message.h"
#include "game/popup/PopupManager.h"
#include "game/screen/GameScreen.h"

namespace game::message {

/// The server's warnings about the player's tournament.
class ErrorMessage : public MessageFor<MessageFactory::ERROR_MESSAGE> {
public:
    void parse(const net::TypedMap& payload) override { _code = payload.getInteger("code"); }

    void apply() override {
        switch (_code) {
            case CANCELLED:
            case NOT_JOINED:
                popupManager().warn(_code == CANCELLED ? "tournamentCancel" : "tournamentNotJoin");
                popupManager().closePopups({PopupId::MY_TOURNAMENT});
                break;
            // Same text as for `CANCELLED`, but the player's tournament popup stays as it is.
            case CANCELLED_NOTICE: popupManager().warn("tournamentCancel"); break;
            case DISQUALIFIED: callOffGame("disqualified"); break;
            case OPPONENT_DISQUALIFIED: callOffGame("opponentDisqualified"); break;
            // A code outside the enum is ignored.
            default: break;
        }
    }

private:
    // The values are the server's codes and count up from 2, so `DISQUALIFIED` is 4 and
    // `OPPONENT_DISQUALIFIED` is 6. A new name in the middle would shift those after it.
    enum Code { CANCELLED = 2, NOT_JOINED, DISQUALIFIED, CANCELLED_NOTICE, OPPONENT_DISQUALIFIED };

    static void callOffGame(std::string_view reasonKey) {
        popupManager().closePopups({PopupId::TOURNAMENT, PopupId::TOURNAMENT_LIST});
        popupManager().forceClose({PopupId::GOTO_TOURNAMENT});
        const GameScreen* screen = root().getGameScreen();
        // Only a table whose game has not started is left; a started game stays on the screen.
        if (screen && !screen->isStarted()) root().switchScreen(Game::ZONE_SCREEN);
        // Last, since a switch of screens would close it unread.
        popupManager().warn(reasonKey);
    }

    int _code = 0;
};

}  // namespace game::message
