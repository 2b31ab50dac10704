#include "gallery/Cast.h"
#include "gallery/Scene.h"
#include "game/popup/PopupManager.h"
#include "support/TablePlayer.h"

namespace gallery {
namespace {

using support::Driver;
using enum game::MarketTab;

/// A collector's market: each list has articles for sale, owned and in use.
std::function<void(Driver&)> market(game::MarketTab tab, std::optional<int> friendPid = {}) {
    // Without a friendPid the optional stays empty and reaches MarketArgs that way, so one
    // function serves both the own market and the sending one.
    return [=](Driver& client) {
        enterLobby(client);
        // The inventory is replaced, not added to, so the owned articles are the same whatever the
        // account had. It is set before the market opens, so that the lists are built from it.
        client.control().editAccount(client.world().pid(), [](standin::Account& account) {
            account.inventory = {{1, false, "board"}, {2, true, "board"},   {20, true, "bck"},
                                 {62, false, "bck"},  {71, true, "avatar"}, {74, false, "avatar"}};
        });
        game::popupManager().openPopup(game::MarketArgs{tab, friendPid});
        client.wait(1000);
    };
}

/// A table with everything bought: background, skin, avatar and a gift for each seat.
void bought(Driver& client) {
    enterLobby(client);
    // The list takes its element type from the first entry, so that one must spell out std::pair;
    // the braced entries after it are converted to the same type.
    for (const auto& [tab, item] :
         {std::pair{AVATAR_TYPE, "Item_70"}, {BACKGAMMON_TYPE, "Item_3"}, {BACKGROUND_TYPE, "Item_62"}}) {
        game::popupManager().openMarket(tab);
        client.tap(std::string(item) + "/Buy_Button");
    }
    // The market has to be closed before the lobby button beneath it can be tapped.
    client.tap("Market/Close");
    client.tap("Quick_Game_Button");
    client.tap("Classic_Backgammon");
    // The start roll is played first, so that the game is under way when the gifts are bought at
    // the table.
    support::TablePlayer(client.platform(), client.control()).playStartRoll();
    for (const auto& [seat, gift] : {std::pair{"My_Profile", "Gift_26"}, {"Opponent_Profile", "Gift_16"}}) {
        client.tap(std::string(seat) + "/Send_Gift_Button");
        client.tap(std::string(gift) + "/Buy_Button");
    }
    client.wait(4500);
}

/// A player short of Zuz for the dearest avatar.
void tooDear(Driver& client) {
    enterLobby(client);
    // The balance is cut before the market opens, so the tap on the buy button below meets a price
    // above 10 Zuz.
    client.control().editAccount(client.world().pid(), [](standin::Account& account) { account.zuz = 10; });
    game::popupManager().openPopup(game::MarketArgs{AVATAR_TYPE});
    client.wait(500);
    client.tap("Item_70/Buy_Button");
    client.wait(500);
}

constexpr int FRIEND = 9001;

const Scenes scenes{
    {"market-bought", bought},
    {"market-avatars", market(AVATAR_TYPE)},
    {"market-boards", market(BACKGAMMON_TYPE)},
    {"market-backgrounds", market(BACKGROUND_TYPE)},
    {"market-gold", market(GOLD_TYPE)},
    {"market-gifts", market(GIFT_TYPE)},
    {"market-send-avatars", market(AVATAR_TYPE, FRIEND)},
    {"market-send-boards", market(BACKGAMMON_TYPE, FRIEND)},
    {"market-send-backgrounds", market(BACKGROUND_TYPE, FRIEND)},
    {"market-send-gold", market(GOLD_TYPE, FRIEND)},
    {"market-send-gifts", market(GIFT_TYPE, FRIEND)},
    {"market-too-dear", tooDear},
};

}  // namespace
}  // namespace gallery
