#pragma once

#include "game/app/Language.h"
#include "game/connection/message/Message.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// Tells of a Zuz credit. The balance comes with the next player record.
class AddZuz : public MessageFor<MessageFactory::ADD_ZUZ> {
public:
    void parse(const net::TypedMap& payload) override { _amount = payload.getInteger("zuzVal"); }

    void apply() override {
        popupManager().openPopup(WarningArgs{Language::format("zuzAdded", std::to_string(_amount))});
    }

private:
    int _amount = 0;
};

}  // namespace game::message
