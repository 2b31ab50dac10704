#pragma once

#include <memory>
#include <string>

#include "game/ui/View.h"

namespace game {

class AutoDiceSwitch;
class Backgammon;
class BoardState;
class Chat;
class ChatMobile;
class ChatPanel;
class PipBar;
class ProfileHolder;
class TurnInd;

/// The screen on which every game is played. It is built once and refilled for each table.
///
/// It is waiting from `reset` to `start`, then in the start-roll phase until the board has a seat to move.
class GameScreen : public View {
public:
    /// The seat that receives the next table gift, or -1 for the opponent's.
    static inline int giftIndex = -1;

    /// Builds the whole screen. It does not touch the root; the caller reports the screen as created.
    GameScreen();
    ~GameScreen() override;

    Backgammon& backgammon() { return *_backgammon; }
    const Backgammon& backgammon() const { return *_backgammon; }

    // For the root

    /// The screen is about to be shown for a table: its background, board skin and gains are set.
    void added();
    /// Back to waiting for a game.
    void reset();
    /// The opponent is known and the game begins.
    void start();
    bool isStarted() const { return _started; }
    /// A dialog has opened: the mobile chat panel closes, and a dragged checker goes back.
    void clearChat();
    /// The table is gone: its clock, its auto roll and its board stand still.
    void destroy();
    /// The player has left the table, so the lines that wait for their echo will not get one. A game's end is not
    /// leaving: an echo may still follow the "finish".
    void left();

    // For the server's messages

    /// See `Backgammon::updateState`. The side to move gets a full turn on the clock.
    void updateState(int turnSeat, const BoardState& state, int die1, int die2, int lastRollerSeat);
    void setChatMessage(const std::string& text);
    void sendGift(bool forMe, int giftId);
    void updateMyAvatar(int itemId);

    // For the dialogs

    /// Freezes the turn clock until the next `updateState` or `reset`.
    void pauseTimer() { _timerPaused = true; }
    /// The seconds left on the turn clock; `reset` leaves them as they were when the game ended.
    int getTurnTime() const { return _turnTime; }

    // For the board

    /// Whether the start roll has yet to name the seat that begins.
    bool beginning() const;
    bool autoDiceActive() const;
    void roll();
    /// Shows or hides the roll button.
    void setDiceActive(bool armed);
    void openUndo();
    void hideUndo();
    /// Restarts the turn clock for the side to move; without one it stops.
    void setTime();
    /// Shows the own pips as a percentage of both sides' pips.
    void setBar(int share);
    TurnInd& turnIndicator() { return *_turnIndicator; }

private:
    /// Moves the parts from their places in the design area out to the edges of the real screen.
    void fitToStage();
    void buildButtons();
    void buildChats();

    void cancel();
    void undo();
    void toChatMobile();
    /// The top strip: both panels, the market button and the pip bar.
    void showHeader(bool shown = true);
    void hideHeader() { showHeader(false); }
    void stopTime();
    void showClock();
    /// The clock stays at 0 once there: what follows is the server's decision.
    void tick();
    ChatPanel& chatPanel();
    ProfileHolder& profile(bool mine) { return mine ? *_myProfile : *_opponentProfile; }

    bool _started = false;
    int _perc = -1;  ///< Of the last `setBar` of this game.

    int _turnTime = 0;
    bool _timerPaused = false;
    engine::Handle _timer;  ///< Held while the turn clock runs.

    // The nodes belong to the screen's tree.
    Backgammon* _backgammon = nullptr;
    TurnInd* _turnIndicator = nullptr;
    PipBar* _bar = nullptr;
    Button* _diceButton = nullptr;
    Button* _cancelButton = nullptr;
    Button* _undoButton = nullptr;
    Button* _marketButton = nullptr;

    std::unique_ptr<ProfileHolder> _myProfile;
    std::unique_ptr<ProfileHolder> _opponentProfile;
    std::unique_ptr<Chat> _chat;
    std::unique_ptr<ChatMobile> _chatMobile;
    std::unique_ptr<AutoDiceSwitch> _autoDice;
};

}  // namespace game
