/*
 * Shows one tournament's terms and participants and asks the server for fresh details while it is
 * open. `update` stores the arguments in `_shown`, and the list, the terms, the refresh timer and
 * the join button all read from there. `destroy` stops the timer and empties the list, and the
 * next `update` starts both again.
 */
#include "game/popup/TournamentListPopup.h"

#include "game/connection/MessageFactory.h"
#include "game/popup/DialogFactories.h"
#include "game/popup/TournamentParts.h"
#include "game/popup/TournamentPerson.h"
#include "game/ui/RowList.h"

namespace game {
namespace {
constexpr float ROWS_IN_VIEW = 5;
}

DialogPtr<TournamentListArgs> makeDialog(const TournamentListArgs&) {
    return std::make_shared<TournamentListPopup>();
}

TournamentListPopup::TournamentListPopup()
    : Dialog("Popup2", "Tournament_List"),
      _refresh([this] { MessageFactory::prepareAndSend(MessageFactory::TOURNAMENT_DETAIL, _shown.tournamentID); }) {
    _title = &text("Title", "", {.size = 35, .oneLine = true});
    const TextLook term{.size = 24, .color = INK, .oneLine = true};
    _fee = &group("Terms").text("Fee_Holder", "", term);
    _turnTime = &group("Terms").text("Turn_Time_Holder", "", term);

    const TextLook head{.size = 17, .color = INK, .oneLine = true};
    label("Name_Head", "name", {.size = head.size, .color = INK, .align = engine::HAlign::LEFT});
    label("Level_Head", "level", head);
    label("Money_Head", "gold", head);
    label("Win_Head", "gamesRatio", head);
    _nobody = &label("Empty_Holder", "noParticipants", {.size = 24, .color = INK});

    const std::shared_ptr<View> pattern = takeGroup("List");
    const engine::Size row = pattern->box();
    _list = &add<RowList>(
        engine::Size{row.width, row.height * ROWS_IN_VIEW}, engine::ScrollDirection::VERTICAL, row.height, 0.0F,
        [pattern] { return std::make_shared<TournamentPerson>(*pattern); },
        [this](Node& view, size_t position) {
            // Rows read straight from `_shown`, so the position must be below the count last given
            // to the list.
            static_cast<TournamentPerson&>(view).update(_shown.participants[position]);
        });
    _list->setPosition(pattern->position());

    _joinButton = &button("Join_Button", "join", [this] { join(); }, {.size = 26});
    button("Close", [this] { close(); });
}

void TournamentListPopup::update(const TournamentListArgs& args) {
    // Must come first: setting the count may fill rows from `_shown`, and the timer started below
    // sends its id.
    _shown = args;
    _list->setCount(_shown.participants.size());
    _nobody->setVisible(_shown.participants.empty());
    showTerms();
    _refresh.start();
}

void TournamentListPopup::destroy() {
    _refresh.stop();
    _list->setCount(0);
}

void TournamentListPopup::showTerms() {
    const TournamentInfo* tournament = tables::tournament(_shown.tournamentID);
    // An unknown id gives a null pointer. `known &&` guards each use of it below, and the early
    // return protects the fee and turn time, whose group is hidden by then.
    const bool known = tournament != nullptr;
    _title->setText(tournamentTitle(_shown.tournamentID));
    _joinButton->setVisible(known);
    group("Terms").setVisible(known);
    image("Tournament_Coin").setVisible(known && !tournament->paysInZuz());
    image("Tournament_Gem").setVisible(known && tournament->paysInZuz());
    if (!known) return;
    _fee->setText(feeText(*tournament));
    _turnTime->setText(std::to_string(tournament->time));
}

void TournamentListPopup::join() const {
    // Looked up afresh at the press; an id without an entry does nothing.
    if (const TournamentInfo* tournament = tables::tournament(_shown.tournamentID)) enterTournament(*tournament);
}

}  // namespace game
