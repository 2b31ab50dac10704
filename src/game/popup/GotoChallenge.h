#pragma once

#include "game/popup/CallPanel.h"

namespace game {

/// The call to the table of an accepted challenge. At a table its button only dismisses it.
class GotoChallenge : public Dialog<GotoChallengeArgs> {
public:
    GotoChallenge();

    void update(const GotoChallengeArgs& args) override;
    void destroy() override { _panel.stop(); }

private:
    void join();

    CallPanel _panel;
    GotoChallengeArgs _challenge;
};

}  // namespace game
