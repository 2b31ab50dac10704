/*
 * Turns the bonus payload into the arguments of a dialog, which `apply` then opens.
 */
#pragma once

#include "game/connection/message/Message.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// The day's bonus, with those of the days around it.
class DailyBonus : public MessageFor<MessageFactory::DAILY_BONUS> {
public:
    void parse(const net::TypedMap& payload) override {
        // Replaced as a whole, so nothing from an earlier bonus lasts in the pooled object.
        _bonus = {.day = payload.getInteger("day"),
                  .yesterday = payload.getInteger("yesterday"),
                  .today = payload.getInteger("today"),
                  .tomorrow = payload.getInteger("tomorrow"),
                  .coefficient = payload.getInteger("coefficient")};
    }

    void apply() override { popupManager().openPopup(_bonus); }

private:
    DailyBonusArgs _bonus;
};

}  // namespace game::message
