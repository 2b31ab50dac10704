/*
 * Handles what changes hands outside the games: the daily bonus, purchases, gifts and invitation
 * rewards. Purchases and gifts both go through `sell`, which differs only in who pays and who
 * receives. The helpers change accounts in memory; the action handlers then publish them, while
 * `grantDailyBonus` leaves that to its caller.
 */
#include "standin/server/Market.h"

#include <algorithm>

#include "standin/server/World.h"

namespace standin {
namespace {

constexpr Milliseconds DAY = 24 * 60 * 60 * 1000;
constexpr size_t REWARDED_INVITATIONS = 50;
constexpr int PROMOTION_ID = 1;

// Grows up to the seventh day: day 3 gives 750, day 7 and later 1750. Day 0 gives 0, which serves
// as "yesterday" on the first day of a streak.
int bonusOfDay(int day) {
    return 250 * std::min(day, 7);
}

// Points into the inventory, so do not add or remove items while using the result.
const OwnedItem* owned(const Account& account, int itemId) {
    const auto found = std::find_if(account.inventory.begin(), account.inventory.end(),
                                    [itemId](const OwnedItem& item) { return item.id == itemId; });
    return found == account.inventory.end() ? nullptr : &*found;
}

}  // namespace

Market::Market(World& world) : _world(world) {
    Gateway& gateway = world.gateway;
    gateway.on("buy", [this](Account& sender, const TypedMap& payload) { buy(sender, payload.getInteger("id")); });
    gateway.on("sendGiftToFriend", [this](Account& sender, const TypedMap& payload) {
        present(sender, payload.getInteger("pid"), payload.getInteger("gid"));
    });
    gateway.on("inviteFriend", [this](Account& sender, const TypedMap& payload) {
        rewardInvitations(sender, payload.getStringArray("pid"));
    });
    gateway.on("getPromocode", [&gateway](Account& sender, const TypedMap&) {
        gateway.send(sender.pid, message("getPromocode")
                                     .setInteger("promoID", PROMOTION_ID)
                                     .setString("promocode", "FANG-" + std::to_string(4000 + sender.pid)));
    });
}

std::optional<TypedMap> Market::grantDailyBonus(Account& account) {
    const int today = 1 + static_cast<int>(_world.scheduler.now() / DAY);
    Streak& streak = _streaks[account.pid];
    if (!_world.options.dailyBonus || streak.lastDay == today) return std::nullopt;

    // The new values are computed from the old streak before they replace it. With last day 4 and
    // length 3, day 5 makes the length 4 and pays 1000; day 6 would start again at 1 and pay 250.
    streak = {today, streak.lastDay == today - 1 ? streak.length + 1 : 1};
    credit(account.gold, bonusOfDay(streak.length));
    return message("dailyBonus")
        .setInteger("day", streak.length)
        .setInteger("yesterday", bonusOfDay(streak.length - 1))
        .setInteger("today", bonusOfDay(streak.length))
        .setInteger("tomorrow", bonusOfDay(streak.length + 1))
        .setInteger("coefficient", 1);
}

/// Buying an item that one owns puts it to use; so does buying a new one.
void Market::buy(Account& buyer, int itemId) {
    // The result is ignored on purpose of the next step: a refusal may mean that the item is
    // already owned. If it was too dear, or is a gold pack, the lookup finds nothing and no item
    // changes.
    sell(buyer, buyer, itemId);
    if (const OwnedItem* chosen = owned(buyer, itemId)) {
        for (OwnedItem& item : buyer.inventory) {
            // Leaves exactly one item of the category in use and other categories alone.
            if (item.category == chosen->category) item.used = item.id == itemId;
        }
    }
    _world.accounts.publish(buyer);
}

void Market::present(Account& giver, int receiverPid, int itemId) {
    Account* receiver = _world.accounts.find(receiverPid);
    // `sell` must stay last, since it moves the Zuz as soon as it is reached.
    if (!receiver || receiver == &giver || !sell(giver, *receiver, itemId)) return;

    _world.accounts.publish(giver);
    _world.accounts.publish(*receiver);
    _world.gateway.deliver(receiverPid, message("sendGiftToFriend")
                                            .setString("name", giver.identity.name)
                                            .setInteger("pid", giver.pid)
                                            .setInteger("gid", itemId));
}

bool Market::sell(Account& payer, Account& receiver, int itemId) {
    const auto found = _world.catalog.items.find(itemId);
    // All refusals come before the first change, so a failed sale leaves both accounts as they
    // were.
    if (found == _world.catalog.items.end() || owned(receiver, itemId) || payer.zuz < found->second.price) return false;

    const Catalog::Item& item = found->second;
    payer.zuz -= item.price;
    credit(receiver.gold, item.gold);
    // Gold packs never enter an inventory, so they are never "owned" and can be bought repeatedly.
    if (!item.category.empty()) receiver.inventory.push_back({itemId, false, item.category});
    return true;
}

/// One Zuz for each friend who is invited for the first time.
void Market::rewardInvitations(Account& account, const std::vector<std::string>& networkIds) {
    std::set<std::string>& invited = _invited[account.pid];
    int reward = 0;
    // The limit is tested first, so ids beyond it are not even recorded. With 48 known, five new
    // ones earn 2; a repeated id earns nothing.
    for (const std::string& id : networkIds)
        reward += invited.size() < REWARDED_INVITATIONS && invited.insert(id).second;
    if (reward == 0) return;

    credit(account.zuz, reward);
    _world.gateway.send(account.pid, message("addZuz").setInteger("zuzVal", reward));
    _world.accounts.publish(account);
}

}  // namespace standin
