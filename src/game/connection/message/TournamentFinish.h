/*
 * Collects the outcome of a tournament and swaps the dialogs: the result opens, and those about
 * the tournament close. `parse` reads nested maps through two small helpers, one for a player and
 * one for an amount in both currencies.
 */
#pragma once

#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// A tournament's podium and prizes.
class TournamentFinish : public MessageFor<MessageFactory::TOURNAMENT_FINISH> {
public:
    void parse(const net::TypedMap& payload) override {
        const auto player = [&](std::string_view key) { return readPlayer(payload.getTypedMap(key)); };
        const auto prize = [&](std::string_view key) {
            const net::TypedMap& amounts = payload.getTypedMap(key);
            return Prize{amounts.getInteger("gold"), amounts.getInteger("zuz")};
        };
        _result.podium = {player("firstPlayer"), player("secondPlayer"), player("thirdPlayer")};
        // Same order as the podium, first place to third, so that a place and its prize match by
        // position. The keys are spelled "Price" in the payload.
        _result.prizes = {prize("firstPrice"), prize("secondPrice"), prize("thirdPrice")};
        _result.degree = payload.getInteger("degree");
        _result.myPrize = prize("myPrice");
    }

    void apply() override {
        popupManager().openPopup(_result);
        popupManager().closePopups({PopupId::TOURNAMENT, PopupId::TOURNAMENT_LIST});
        popupManager().forceClose({PopupId::GOTO_TOURNAMENT});
    }

private:
    TournamentFinishArgs _result;
};

}  // namespace game::message
