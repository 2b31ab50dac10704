#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"
#include "game/popup/RefreshTimer.h"

namespace game {

class RowList;

/// One tournament's terms and participants. An unknown tournament shows neither terms nor a join button.
class TournamentListPopup : public Dialog<TournamentListArgs> {
public:
    TournamentListPopup();

    void update(const TournamentListArgs& args) override;
    void destroy() override;

private:
    void showTerms();
    void join() const;

    TournamentListArgs _shown;
    engine::TextField* _title = nullptr;
    engine::TextField* _fee = nullptr;
    engine::TextField* _turnTime = nullptr;
    engine::TextField* _nobody = nullptr;
    Button* _joinButton = nullptr;
    RowList* _list = nullptr;
    RefreshTimer _refresh;
};

}  // namespace game
