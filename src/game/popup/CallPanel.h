#pragma once

#include <functional>
#include <string>

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"
#include "game/popup/SlideIn.h"
#include "game/util/Countdown.h"

namespace game {

/// The panel of a call to a game: the opponent, a countdown and the join button. The dialog that keeps it is built
/// from `PART`, and says only how its kind of table is entered.
class CallPanel {
public:
    static constexpr std::string_view TEMPLATE = "Popup2";
    static constexpr std::string_view PART = "Goto_Tournament";

    struct Behaviour {
        std::string_view titleKey;
        std::string_view descriptionKey;  ///< The status is appended to it.
        /// The join button has been pressed, and there is a table to open or to join.
        std::function<void()> join;
    };

    CallPanel(PopupClass& dialog, Behaviour behaviour);

    /// Shows the call and slides it in; a call that is withdrawn closes the dialog.
    void show(const GameCall& call, bool canOpenTable = true);
    /// Joins the table that the latest call names, or runs `openTable` if that is the player's part; then closes.
    void follow(const std::function<void()>& openTable);
    /// For the dialog's `destroy`.
    void stop();

private:
    bool offersTable() const;
    void describe();
    void pressed();

    PopupClass& _dialog;
    Behaviour _behaviour;
    GameCall _call;
    bool _canOpenTable = true;
    PictureSlot& _picture;
    engine::TextField& _description;
    engine::TextField& _timeLeft;
    Button& _button;
    Countdown _clock;
    SlideIn _slide;
};

}  // namespace game
