#pragma once

#include <algorithm>

#include "game/piece/Backgammon.h"
#include "game/piece/BoardState.h"
#include "game/piece/BoardView.h"
#include "support/ClientTest.h"
#include "support/Seating.h"

namespace game {

/// The fixture of tests at a table. Positions are written with the player as seat 0, whatever the real seat.
class TableTest : public support::ClientTest {
protected:
    using Kind = standin::Variant;

    static constexpr const char* CLASSIC_START = "0.12;5.05;7.03;11.15;12.05;16.13;18.15;23.02;";

    /// In the start-roll phase, opposite a player who does nothing unless told to.
    void sitDown(Kind variant = Kind::CLASSIC, const support::AccountSetup& account = {}) {
        logIn(account);
        support::seating::freezeOpponent(*this);
        support::seating::sitDown(*this, variant);
    }

    /// With these dice to play in this position.
    void stage(std::string_view state, int first, int second, Kind variant = Kind::CLASSIC) {
        sitDown(variant);
        setPosition(state);
        roll(first, second);
    }

    void setPosition(std::string_view state, bool myTurn = true) {
        support::seating::setPosition(*this, state, myTurn);
    }
    void roll(int first, int second) { support::seating::roll(*this, first, second); }
    void opponentSends(const net::TypedMap& request) { support::seating::opponentSends(*this, request); }
    static net::TypedMap action(const std::string& name) { return support::seating::action(name); }

    support::TablePlayer player() { return {platform(), control()}; }
    static Backgammon& board() { return support::TablePlayer::board(); }
    static std::string position() { return BoardState::write(board().model().position(), 0); }
    static int mySeat() { return me().index(); }

    /// The seconds on a panel's clock; empty while it is hidden.
    std::string clockOf(const std::string& panel) const {
        const std::vector<std::string> shown = texts(panel + "/Time_Holder");
        return shown.empty() ? "" : shown.front();
    }

    long heard(std::string_view sound) {
        const std::vector<std::string>& played = platform().audio().played;
        return std::count(played.begin(), played.end(), sound);
    }

    size_t sent(std::string_view name) { return server().received(name).size(); }
};

}  // namespace game
