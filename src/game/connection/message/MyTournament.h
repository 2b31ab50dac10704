#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/connection/message/Message.h"
#include "game/popup/PopupArgs.h"

namespace game::message {

/// The state of the player's tournament. An answer opens its dialog; sent unasked, it only tells the prizes.
class MyTournament : public MessageFor<MessageFactory::MY_TOURNAMENT> {
public:
    struct Moneys {
        std::array<int, 3> prizes{};  ///< Of the first three places.
        std::string currency;         ///< "gold" or "zuz".
    };

    /// What the table's chat panel shows in a tournament game: from the last unasked message of the run.
    static inline std::optional<Moneys> TournamentMoneys;

    void parse(const net::TypedMap& payload) override;
    void apply() override;

private:
    MyTournamentArgs _args;
    bool _isRequested = false;
};

}  // namespace game::message
