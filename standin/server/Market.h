#pragma once

#include <map>
#include <optional>
#include <set>

#include "standin/server/Catalog.h"
#include "standin/server/Payloads.h"

namespace standin {

struct World;

/// Everything that is bought or given away outside a table: items, presents for friends, the daily bonus, the
/// reward for invitations and the promotion code.
class Market {
public:
    static constexpr int DEFAULT_BOARD = 1;
    static constexpr int DEFAULT_BACKGROUND = 20;

    explicit Market(World& world);

    /// Credits today's bonus if it is still due, and returns the message that tells of it.
    std::optional<TypedMap> grantDailyBonus(Account& account);

private:
    struct Streak {
        int lastDay = 0;
        int length = 0;
    };

    void buy(Account& buyer, int itemId);
    void present(Account& giver, int receiverPid, int itemId);
    /// Charges the payer for an item that the receiver lacks. Returns false, changing nothing, when it can't.
    bool sell(Account& payer, Account& receiver, int itemId);
    void rewardInvitations(Account& account, const std::vector<std::string>& networkIds);

    World& _world;
    std::map<int, Streak> _streaks;
    std::map<int, std::set<std::string>> _invited;
};

}  // namespace standin
