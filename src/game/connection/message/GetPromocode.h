/*
 * Shows a promotion unless the player has dismissed it. `send` goes to the server only while no
 * answer is stored; later calls go straight to `apply`, which needs that answer.
 */
#pragma once

#include "game/connection/message/Message.h"
#include "game/helper/OptionsManager.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// The partner game's promotion. The pooled object remembers the answer, so a login asks only once.
class GetPromocode : public MessageFor<MessageFactory::GET_PROMOCODE> {
public:
    void parse(const net::TypedMap& payload) override {
        _answer = FangrunArgs{payload.getInteger("promoID"), payload.getString("promocode")};
    }

    void apply() override {
        const std::string dismissed =
            OptionsManager::getInstance().getOptionAsString(OptionsManager::FANGRUN_PROMOTION);
        // Colons on both sides make only whole ids match: with "3:12" dismissed, promotion 12
        // stays closed, but promotion 1 opens, since ":1:" is not in ":3:12:".
        const std::string entry = ':' + std::to_string(_answer->promoID) + ':';
        if ((':' + dismissed + ':').find(entry) == std::string::npos) popupManager().openPopup(*_answer);
    }

    void send() override {
        if (_answer) {
            apply();
        } else {
            transmit();
        }
    }

private:
    std::optional<FangrunArgs> _answer;
};

}  // namespace game::message
