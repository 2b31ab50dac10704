/*
 * Turns taps in the market into server requests, after checking the balance and logging a
 * shortfall. Gold packs are also remembered as orders, because a purchase is confirmed only by a
 * later player record. That record is compared with the previous balance, and a matching order is
 * removed and announced.
 */
#include "game/popup/market/Checkout.h"

#include <algorithm>
#include <utility>

#include "game/app/Game.h"
#include "game/connection/MessageFactory.h"
#include "game/helper/AnalyticsHelper.h"
#include "game/human/Funds.h"
#include "game/log/EventLog.h"
#include "game/popup/PopupManager.h"
#include "game/screen/GameScreen.h"

namespace game {
namespace {

using Type = ItemRow::Type;

const std::string GIFT_EVENT = "GIFT_ITEM";
const std::string BOARD_EVENT = "BACKGAMMON_ITEM";

/// Backgrounds share the board skins' event.
std::string eventOf(const ItemRow& item) {
    if (item.type == Type::AVATAR) return "AVATAR_ITEM";
    return item.type == Type::GOLD ? "GOLD_ITEM" : BOARD_EVENT;
}

void logShortfall(const std::string& event, const std::string& id, const std::string& currency, int balance) {
    EventLog::logEvent(event, {{"id", id}, {"error", "Not Enough"}, {currency, std::to_string(balance)}});
}

void logClick(const std::string& action) {
    AnalyticsHelper::getInstance().logAction(AnalyticsHelper::CAT_CLICK, action);
}

}  // namespace

void Checkout::buy(const ItemRow& item, bool owned) {
    const std::string event = eventOf(item);
    // An owned item passes without a balance check when the player buys for themselves, since the
    // BUY request then only puts it to use.
    const std::string id = std::to_string(item.id);
    // A friend's copy has to be paid for even by a player who owns one.
    if ((!owned || _senderPid) && !requireZuz(item.price)) {
        logShortfall(event, id, "zuz", me().zuz());
        logClick(event + id);
        return;
    }

    if (_senderPid) {
        MessageFactory::prepareAndSend(MessageFactory::SEND_GIFT_TO_FRIEND, *_senderPid, item.id);
    } else {
        if (item.type == Type::GOLD) {
            // The balance is noted before the request goes out, so that the next record is
            // measured against it. Without this, a first record would meet the initial pid of 0
            // and could clear the order as another player's.
            _purse = {me().pid(), me().money(), me().zuz()};
            _goldOrders.push_back({item.gold, item.price});
        }
        MessageFactory::prepareAndSend(MessageFactory::BUY, item.id);
    }
    EventLog::logEvent(event, {{"id", id}});
    if (event != BOARD_EVENT) logClick(event + id);
}

void Checkout::sendGift(const GiftRow& gift) {
    // A gift goes to a seat at the table, so elsewhere the player gets a warning whose callback
    // opens the gold tab.
    if (root().currentScreenID() != Game::GAME_SCREEN) {
        return popupManager().warn("notInGame", [] { popupManager().openMarket(GOLD_TYPE); });
    }
    const std::string id = std::to_string(gift.id);
    if (!requireGold(gift.gold)) return logShortfall(GIFT_EVENT, id, "gold", me().money());

    popupManager().clear();
    MessageFactory::prepareAndSend(MessageFactory::GIFT, gift.id);
    GameScreen::giftIndex = -1;
    EventLog::logEvent(GIFT_EVENT, {{"id", id}});
    logClick(GIFT_EVENT + "_" + id);
}

void Checkout::recordArrived(const PlayerRecord& record) {
    const Purse before = std::exchange(_purse, {record.pid, record.money, record.zuz});
    // Orders belong to the player who sent them, and are dropped when a record of another player
    // comes in.
    if (before.pid != record.pid) _goldOrders.clear();

    // Winnings raise the gold alone and other purchases lower the Zuz alone; only a pack does both at once.
    const auto filled = std::find_if(_goldOrders.begin(), _goldOrders.end(), [&](const Order& order) {
        // For an order of 1000 gold at 5 Zuz, going from 200 gold and 20 Zuz to 1200 and 15 fits.
        // A win of 1000 gold alone does not, as the Zuz fell by 0.
        return _purse.gold - before.gold >= order.gold && before.zuz - _purse.zuz >= order.price;
    });
    if (filled == _goldOrders.end()) return;
    // One record settles at most one order, the oldest that fits.
    _goldOrders.erase(filled);
    popupManager().warn("goldAdded");
}

}  // namespace game
