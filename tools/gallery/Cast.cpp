/*
 * Makes up players by arithmetic on a number, without chance or stored state, so a scene looks the
 * same on each run. player derives one, players lists those from 1 up, and enterLobby borrows the
 * name and picture of player 0 for the account that logs in, which keeps that pid out of the
 * lists.
 */
#include "gallery/Cast.h"

#include <array>

#include "platform/Url.h"

namespace gallery {
namespace {

constexpr std::array NAMES{"Abdurrahman Karaosmanoğlu",
                           "Анастасия Преображенская",
                           "Ayşe Gül",
                           "عبد الرحمن الشمري",
                           "Christopher Wellington",
                           "Дмитрий",
                           "Şükrü Çağlayan",
                           "Mia",
                           "ليلى حداد"};
constexpr int PORTRAITS = 12;

}  // namespace

// Names repeat after 9 numbers and portraits after 12, so a pair of both returns only after 36.
// Every third player is rich: player 3 has 1'284'500 - 27'450 = 1'257'050, player 1 has 850 +
// 7'350 = 8'200.
game::PlayerSummary player(int number) {
    const int played = 38 + number * 457 % 4200;
    return {.pid = 9000 + number,
            .fbid = std::to_string(100'000'000 + number),
            .name = platform::url::encode(NAMES.at(static_cast<size_t>(number) % NAMES.size())),
            .image =
                standin::Options{}.webAddress + "/content/portraits/" + std::to_string(1 + number % PORTRAITS) + ".png",
            .userType = game::FB_USER,
            .money = number % 3 == 0 ? 1'284'500 - number * 9'150 % 900'000 : 850 + number * 7'350 % 90'000,
            .xp = 700,
            .level = 1 + (21 + number * 17) % 50,
            .gamesPlayed = played,
            .gamesWon = played * (44 + number * 7 % 30) / 100,
            .standing = {.tour1 = 12 - number % 12, .tour2 = 7, .tour3 = number % 20, .tourTotal = 148}};
}

std::vector<game::PlayerSummary> players(int count) {
    std::vector<game::PlayerSummary> list;
    for (int number = 1; number <= count; ++number) list.push_back(player(number));
    return list;
}

void enterLobby(support::Driver& client) {
    const auto season = [](standin::Account& account) {
        const game::PlayerSummary model = player(0);
        account.identity.userType = standin::FB_USER;
        account.identity.name = model.name;
        account.identity.image = model.image;
        account.xp = 720;
        account.gamesPlayed = 1'274;
        account.gamesWon = 731;
        account.tournamentsPlayed = 48;
        account.podiums = {6, 11, 9};
    };
    client.logIn({.money = 248'750, .zuz = 365, .level = 22, .edit = season});
    client.wait(1500);
}

}  // namespace gallery
