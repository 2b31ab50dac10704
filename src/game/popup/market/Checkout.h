#pragma once

#include <optional>
#include <vector>

#include "game/data/Tables.h"
#include "game/human/PlayerRecord.h"

namespace game {

/// What a tap on a tile does: the check of the balance, the request, the warnings and the item events. The server
/// decides every purchase, and its only answer is the next player record.
class Checkout {
public:
    /// The friend who receives the items; none while players buy for themselves.
    const std::optional<int>& senderPid() const { return _senderPid; }
    void setSenderPid(std::optional<int> pid) { _senderPid = pid; }

    /// Buys the item, puts an owned one to use, or sends it to the friend.
    void buy(const ItemRow& item, bool owned);
    /// Sends a gift to the seat that was chosen at the table, whoever the friend is.
    static void sendGift(const GiftRow& gift);

    /// Announces a gold pack that was ordered here, once a record shows it paid for and credited.
    void recordArrived(const PlayerRecord& record);

private:
    struct Purse {
        int pid = 0;
        long long gold = 0;
        long long zuz = 0;
    };

    struct Order {
        int gold = 0;
        int price = 0;
    };

    std::optional<int> _senderPid;
    std::vector<Order> _goldOrders;  ///< Sent, and not yet seen in a record.
    Purse _purse;                    ///< Before the next record.
};

}  // namespace game
