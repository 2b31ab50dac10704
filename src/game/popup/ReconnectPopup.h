#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// The banner that blocks all input while a link, the own or the opponent's, is being restored.
class ReconnectPopup : public Dialog<ReconnectArgs>, public Receiver<ReconnectArgs> {
public:
    ReconnectPopup();

    void update(const ReconnectArgs& args) override;
    void applyMessage(const ReconnectArgs& args) override { update(args); }
    void destroy() override;

private:
    engine::Handle _slide;
};

}  // namespace game
