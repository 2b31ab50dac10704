#pragma once

#include "game/connection/message/Message.h"
#include "game/connection/message/Readers.h"
#include "game/popup/PopupManager.h"

namespace game::message {

/// A tournament's participants. The answer names no tournament, so the pooled object keeps the id of its last request.
class TournamentDetail : public MessageFor<MessageFactory::TOURNAMENT_DETAIL> {
public:
    void parse(const net::TypedMap& payload) override { _args.participants = readRows(payload, "players", readPlayer); }

    void apply() override { popupManager().openPopup(_args); }

    void prepare(const std::any& arguments) override { std::tie(_args.tournamentID) = ACTION.unpack(arguments); }

private:
    void write(net::TypedMap& payload) const override { payload.setInteger("id", _args.tournamentID); }

    TournamentListArgs _args;
};

}  // namespace game::message
