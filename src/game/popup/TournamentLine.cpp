/*
 * Builds one row of the tournament list from a pattern and keeps its changing parts up to date.
 * Name, fee, turn time and icon are set once in the constructor; `update` changes the participant
 * count and restarts the clock, which rewrites the time left.
 */
#include "game/popup/TournamentLine.h"

#include "game/app/Language.h"
#include "game/popup/TournamentParts.h"
#include "game/util/Library.h"

namespace game {
namespace {

constexpr int PLACES = 8;
constexpr TextLook FIGURE{.size = 20, .color = INK, .oneLine = true};

}  // namespace

TournamentLine::TournamentLine(const View& pattern, const TournamentInfo& tournament, size_t position)
    : _tournamentID(tournament.id) {
    copyFrom(pattern);
    // The copied view starts at the pattern's height: with y 100 and rows 40 high, position 2
    // lands at 180.
    setY(y() + static_cast<float>(position) * box().height);

    const auto& icons = group("Tournament_Icon").children();
    // Past the last icon, none is shown.
    for (size_t index = 0; index < icons.size(); ++index) icons[index]->setVisible(index == position);
    showCurrency(*this, tournament.paysInZuz(), "Tournament_List_Gold", "Tournament_List_Gem");

    text("Name_Holder", Language::getTournamentName(static_cast<int>(position) + 1),
         {.size = 21, .color = INK, .align = engine::HAlign::LEFT});
    text("Fee_Holder", feeText(tournament), FIGURE);
    text("Turn_Time_Holder", std::to_string(tournament.time), FIGURE);
    _participants = &text("Participants_Holder", "0", FIGURE);
    _timeLeft = &text("Time_Left_Holder", Library::getStringTime(0), FIGURE);
    // The action keeps its own copy of the tournament, so it does not depend on the constructor's
    // argument.
    button("Tournament_Detail_Button", "join", [tournament] { enterTournament(tournament); }, {.size = 22});
}

void TournamentLine::update(const TournamentRow& entry) {
    _participants->setText(std::to_string(entry.participantCount) + "/" + std::to_string(PLACES));
    _clock.start(entry.timeLeft, [this](int seconds) { _timeLeft->setText(Library::getStringTime(seconds)); });
}

}  // namespace game
