/*
 * Compares the player's balance with an amount: an exact match passes, a shortfall opens a
 * warning, and nothing is deducted.
 */
#include "game/human/Funds.h"

#include "game/app/Game.h"
#include "game/popup/PopupManager.h"

namespace game {

bool requireGold(long long amount) {
    if (me().money() >= amount) return true;
    popupManager().warn("notEnoughGold", [] { popupManager().openMarket(GOLD_TYPE); });
    return false;
}

bool requireZuz(long long amount) {
    if (me().zuz() >= amount) return true;
    popupManager().warn("notEnoughZuz");
    return false;
}

}  // namespace game
