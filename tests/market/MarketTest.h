#pragma once

#include <algorithm>

#include "engine/Json.h"
#include "game/log/EventLog.h"
#include "game/popup/market/Market.h"
#include "support/ClientTest.h"

/// The whole client, with the short ways to use the market and to read it.
class MarketTest : public support::ClientTest {
protected:
    using Texts = std::vector<std::string>;
    using enum game::MarketTab;

    // Rows of the items table.
    static constexpr int DEFAULT_SKIN = 1;
    static constexpr int PARTNER_SKIN = 51;
    static constexpr int CLUB_SKIN = 2;   // 21 Zuz.
    static constexpr int SMALL_PACK = 7;  // 500 gold for 7 Zuz.
    static constexpr int DEFAULT_BACKGROUND = 20;
    static constexpr int FREE_BACKGROUND = 62;
    static constexpr int BOSPHORUS = 54;  // 21 Zuz.
    static constexpr int PASHA = 70;      // Animated, 49 Zuz.
    static constexpr int LION = 74;       // Still, 14 Zuz.

    void open(game::MarketTab tab, std::optional<int> friendPid = {}) {
        game::popupManager().openPopup(game::MarketArgs{tab, friendPid});
        wait(100);
    }

    static game::MarketTab marketTab() {
        return dynamic_cast<game::Market&>(*game::popupManager().instance(game::PopupId::MARKET)).tab();
    }

    static std::string tile(int itemId) { return "Item_" + std::to_string(itemId); }
    void tapButtonOf(int itemId) { tap(tile(itemId) + "/Buy_Button"); }
    void dismissWarning() { tap("Warning_Popup/Orange_Button"); }

    /// What the item's tile reads, in alphabetical order: "21 Buy", "Use", or "ticked" for one in use.
    std::string stateOf(int itemId) const {
        Texts words = texts(tile(itemId));
        if (isShown(tile(itemId) + "/Tick")) words.emplace_back("ticked");
        std::sort(words.begin(), words.end());
        std::string state;
        for (const std::string& word : words) state += (state.empty() ? "" : " ") + word;
        return state;
    }

    void editMyAccount(const std::function<void(standin::Account&)>& change) {
        control().editAccount(world().pid(), change);
        platform().settle();
    }

    /// Each event of that name so far, as "id=7 error=Not Enough zuz=3".
    Texts events(std::string_view name) {
        game::EventLog::getInstance().flush();
        Texts found;
        for (const platform::HttpRequest& post : platform().http().requestsTo("/events")) {
            const engine::Json batch = engine::Json::parse(post.form.back().second).value();
            for (const engine::Json& event : batch.items()) {
                if (event["name"].asText() != name) continue;
                std::string line;
                for (const char* key : {"id", "error", "zuz", "gold"}) {
                    const std::string value = event["properties"][key].asText();
                    if (!value.empty()) line += (line.empty() ? "" : " ") + (key + ("=" + value));
                }
                found.push_back(line);
            }
        }
        return found;
    }
};
