#pragma once

#include "game/data/Tables.h"
#include "game/popup/CallPanel.h"

namespace game {

/// The call to the player's next tournament game. Joining from a table leaves that table first.
class GotoTournament : public Dialog<GotoTournamentArgs> {
public:
    GotoTournament();

    void update(const GotoTournamentArgs& args) override;
    void destroy() override;

private:
    void join();
    void follow();

    CallPanel _panel;
    const TournamentInfo* _tournament = nullptr;  ///< Null for an unknown one, whose table can't be opened.
    platform::Handle _retry;                      ///< Waits for the lobby.
};

}  // namespace game
