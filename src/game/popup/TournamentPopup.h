#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"
#include "game/popup/RefreshTimer.h"

namespace game {

class TournamentLine;

/// A variant's tournaments. The data table gives the rows, and the server only their live numbers.
class TournamentPopup : public Dialog<TournamentArgs> {
public:
    TournamentPopup();

    void update(const TournamentArgs& args) override;
    void destroy() override;

private:
    void buildLines();
    TournamentLine* lineOf(int tournamentID) const;

    std::shared_ptr<View> _pattern;
    std::string _variant;  ///< Whose rows are built.
    std::vector<TournamentLine*> _lines;
    RefreshTimer _refresh;
};

}  // namespace game
