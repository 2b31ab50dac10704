#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// Offers the opponent a single game or a mars, and then waits for the answer without a way back.
class ResignPopup : public Dialog<ResignArgs>, public Receiver<ResignResponseMessage> {
public:
    ResignPopup();

    void update(const ResignArgs& args) override;
    void applyMessage(const ResignResponseMessage& message) override;
    void destroy() override { showOffer(true); }

private:
    void offer(WinType type);
    void showOffer(bool shown);

    engine::TextField& _description;
    engine::TextField& _gameAmount;
    engine::TextField& _marsAmount;
    std::vector<engine::Node*> _offerParts;
};

}  // namespace game
