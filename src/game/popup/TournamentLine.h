#pragma once

#include "game/data/Tables.h"
#include "game/human/Rows.h"
#include "game/ui/View.h"
#include "game/util/Countdown.h"

namespace game {

/// One row of the tournament list.
class TournamentLine : public View {
public:
    /// `position` counts the rows of the variant from 0; it chooses the place, the name and the icon.
    TournamentLine(const View& pattern, const TournamentInfo& tournament, size_t position);

    int tournamentID() const { return _tournamentID; }
    void update(const TournamentRow& entry);
    void stopClock() { _clock.stop(); }

private:
    int _tournamentID;
    engine::TextField* _participants = nullptr;
    engine::TextField* _timeLeft = nullptr;
    Countdown _clock;
};

}  // namespace game
