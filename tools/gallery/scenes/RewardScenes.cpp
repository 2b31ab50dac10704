/*
 * Opens the reward, promotion and help dialogs, mostly through dialog, which turns any popup
 * arguments into a scene that enters the lobby, opens the popup and waits a second. The help
 * scenes run such a scene first and then scroll its pages to a section. levelPost is different: it
 * raises the account's level and taps through to the question that follows.
 */
#include "engine/ScrollView.h"
#include "gallery/Cast.h"
#include "gallery/Scene.h"
#include "game/popup/PopupManager.h"

namespace gallery {
namespace {

using support::Driver;

template <typename Args>
auto dialog(Args args) {
    return [args](Driver& client) {
        enterLobby(client);
        game::popupManager().openPopup(args);
        client.wait(1000);
    };
}

/// The help pages, scrolled to `below` units under the top of one of the sections of that name.
auto help(std::string_view section, float below, size_t index = 0) {
    return [=](Driver& client) {
        dialog(game::HelpArgs{})(client);
        // The target is the section's own y plus the offset, so -90 and 110 on Checker_Break give
        // two pictures 200 units apart. The index counts from 0 among nodes of one name: index 1
        // is the second Heading. If Pages were not a ScrollView, the cast to a reference would
        // throw std::bad_cast.
        dynamic_cast<engine::ScrollView&>(client.node("Pages")).scrollTo({0, client.node(section, index).y() + below});
    };
}

/// The question that follows a new level of a player from Facebook.
void levelPost(Driver& client) {
    enterLobby(client);
    client.control().editAccount(client.world().pid(), [](standin::Account& account) { ++account.level; });
    client.wait(1000);
    client.tap("Yellow_Button");
    client.wait(500);
}

const Scenes scenes{
    {"reward-daily-first", dialog(game::DailyBonusArgs{.day = 1, .today = 100, .tomorrow = 200})},
    {"reward-daily-later", dialog(game::DailyBonusArgs{.day = 12, .yesterday = 1100, .today = 1200, .tomorrow = 1300})},
    {"reward-level", dialog(game::LevelUpArgs{2})},
    {"reward-level-zuz", dialog(game::LevelUpArgs{50})},
    {"reward-level-post", levelPost},
    {"promotion-partner", dialog(game::FangrunArgs{1, "FANG-4821"})},
    {"promotion-apps", dialog(game::MobileArgs{}), Scene::Where::IN_PAGES},
    {"help-1-lobby", help("Heading", 0)},
    {"help-2-lobby-foot", help("Dashboard", 150)},
    {"help-3-classic-rules", help("Heading", 0, 1)},
    {"help-4-classic-board", help("Pages/Classic_Backgammon", 0)},
    {"help-5-hitting", help("Checker_Break", -90)},
    {"help-6-bearing-off", help("Checker_Break", 110)},
    {"help-7-long-rules", help("Heading", 20, 2)},
    {"help-8-long-board", help("Pages/Long_Backgammon", 0)},
    {"help-9-end", help("Collect", 0)},
};

}  // namespace
}  // namespace gallery
