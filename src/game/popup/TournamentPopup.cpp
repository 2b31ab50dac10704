/*
 * Shows the tournaments of one variant as lines and keeps their numbers fresh. An update rebuilds
 * the lines if the variant has changed, hands the received entries to them and starts the refresh
 * timer, whose callback requests the tournaments again. Closing has to stop that timer and the
 * clocks of the lines.
 */
#include "game/popup/TournamentPopup.h"

#include <algorithm>

#include "game/connection/MessageFactory.h"
#include "game/popup/DialogFactories.h"
#include "game/popup/TournamentLine.h"

namespace game {

DialogPtr<TournamentArgs> makeDialog(const TournamentArgs&) {
    return std::make_shared<TournamentPopup>();
}

// The refresh callback reads the variant when it runs, so a request asks for the rows built last.
TournamentPopup::TournamentPopup()
    : Dialog("Popup2", "Tournament"),
      _pattern(takeGroup("Tournament_Line")),
      _refresh([this] { MessageFactory::prepareAndSend(MessageFactory::TOURNAMENT, _variant); }) {
    label("Title", "tournament", {.size = 35});
    const TextLook head{.size = 17, .color = INK, .oneLine = true};
    label("Name_Head", "tournament", head);
    label("Fee_Head", "bet", head);
    label("Turn_Time_Head", "turnTime", head);
    label("Participants_Head", "participants", head);
    label("Time_Left_Head", "timeLeft", head);
    button("Close", [this] { close(); });
}

void TournamentPopup::update(const TournamentArgs& args) {
    if (args.variant != _variant) {
        _variant = args.variant;
        buildLines();
    }
    // An entry whose id names no row falls back on its position, but gives way to that row's own entry.
    for (size_t position = 0; position < std::min(args.tournaments.size(), _lines.size()); ++position) {
        // With rows 5 and 7 and entries 7 and 9, entry 9 first fills the second row, and the next
        // loop overwrites it with entry 7. Unmatched entries beyond the last row are dropped.
        if (!lineOf(args.tournaments[position].id)) _lines[position]->update(args.tournaments[position]);
    }
    for (const TournamentRow& entry : args.tournaments) {
        if (TournamentLine* line = lineOf(entry.id)) line->update(entry);
    }
    _refresh.start();
}

void TournamentPopup::destroy() {
    _refresh.stop();
    for (TournamentLine* line : _lines) line->stopClock();
}

void TournamentPopup::buildLines() {
    // The old lines leave the popup before their pointers are dropped, since afterwards nothing
    // here could reach them to take them off.
    for (TournamentLine* line : _lines) line->removeFromParent();
    _lines.clear();
    for (const TournamentInfo& tournament : tables::tournaments()) {
        if (tournament.variant == _variant)
            _lines.push_back(&add<TournamentLine>(*_pattern, tournament, _lines.size()));
    }
}

TournamentLine* TournamentPopup::lineOf(int tournamentID) const {
    const auto found = std::find_if(_lines.begin(), _lines.end(),
                                    [&](const TournamentLine* line) { return line->tournamentID() == tournamentID; });
    return found == _lines.end() ? nullptr : *found;
}

}  // namespace game
