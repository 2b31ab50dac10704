/*
 * Presents a call to a game inside a host dialog and leads from its button to the table. The host
 * hands each call to show, which fills the parts and slides them in. A press runs the host's own
 * join, which comes back through follow; that acts on the stored call and closes the dialog.
 */
#include "game/popup/CallPanel.h"

#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/app/Language.h"
#include "game/connection/ServerController.h"
#include "game/popup/TournamentParts.h"
#include "game/util/Library.h"

namespace game {
namespace {

enum Status { WITHDRAWN = -1, OPEN_TABLE = 1, WAIT = 2, JOIN_TABLE = 3 };

constexpr float OVERHANG = 52;
constexpr TextLook BODY{.size = 14, .color = engine::BLACK};

/// At a device's table the bottom edge has the player's home board and controls; in a page it lies below the board.
SlideIn::Edge leastBusyEdge() {
    const bool atTable = root().currentScreenID() == Game::GAME_SCREEN;
    return atTable && Config::IS_MOBILE ? SlideIn::Edge::TOP : SlideIn::Edge::BOTTOM;
}

}  // namespace

CallPanel::CallPanel(PopupClass& dialog, Behaviour behaviour)
    : _dialog(dialog),
      _behaviour(std::move(behaviour)),
      _picture(dialog.picture("Image_Holder")),
      _description(dialog.text("Description", "", BODY)),
      _timeLeft(dialog.text("Time_Holder", "", {.size = BODY.size, .color = BODY.color, .oneLine = true})),
      _button(dialog.button("Orange_Button", "join", [this] { pressed(); }, {.size = 20})),
      _slide(dialog, OVERHANG) {
    dialog.label("Title", _behaviour.titleKey, {.size = 20, .oneLine = true});
}

void CallPanel::show(const GameCall& call, bool canOpenTable) {
    // Stored before the check for withdrawal, so that a follow that comes after a delay acts on
    // the latest status and not on the one that was pressed.
    _call = call;
    _canOpenTable = canOpenTable;
    if (call.status == WITHDRAWN) return _dialog.close();

    _picture.show(call.opponent, true);
    _button.setVisible(call.status != WAIT);
    _button.changeText(offersTable() ? "join" : "ok");
    // Has to come after the button's visibility is set, because the height of the description
    // depends on it.
    describe();
    _clock.start(call.remainingTime, [this](int seconds) { _timeLeft.setText(Library::getStringTime(seconds)); });
    _slide.enter(leastBusyEdge());
}

// With any status that offers no table, neither branch runs and the dialog just closes.
void CallPanel::follow(const std::function<void()>& openTable) {
    if (_call.status == JOIN_TABLE) {
        ServerController::getInstance().joinGame(_call.gameID);
    } else if (offersTable()) {
        openTable();
    }
    _dialog.close();
}

void CallPanel::stop() {
    _clock.stop();
    _picture.cancel();
    _slide.stop();
}

bool CallPanel::offersTable() const {
    return _call.status == JOIN_TABLE || (_call.status == OPEN_TABLE && _canOpenTable);
}

void CallPanel::describe() {
    // The key gotoTournament with status 3 gives gotoTournament3; if the language lacks that text,
    // the opponent's name stands alone.
    const std::string key = std::string(_behaviour.descriptionKey) + std::to_string(_call.status);
    const std::string opponent = contestantName(_call.opponent);
    _description.setText(Language::hasText(key) ? Language::format(key, opponent) : opponent);

    const View& holder = _dialog.group("Description");
    // Without a button the text may use its room too: a button at 200 that is 40 high, under a
    // holder at 120, gives a height of 120.
    const float downToButtonsFoot = _button.corner().y + _button.display().height() - holder.y();
    _description.setBox({holder.box().width, _button.visible() ? holder.box().height : downToButtonsFoot});
}

void CallPanel::pressed() {
    // Nobody should give up a running game for a call that leads nowhere.
    if (!offersTable()) return _dialog.close();
    _button.setVisible(false);
    _behaviour.join();
}

}  // namespace game
