/*
 * Makes up players who aren't real people: the fixed regulars, reserves for tournaments and
 * invented Facebook users. Nothing is stored here, and the network ids come from separate ranges:
 * regulars from 9001, reserves from 8001, invented users from 700000.
 */
#include "standin/server/Roster.h"

#include "platform/Url.h"

namespace standin {
namespace {

struct Regular {
    const char* name;
    UserType userType;
    int gender;
    int age;
    int level;
    int gold;
    int gamesPlayed;
    int gamesWon;
};

// In the order of the portraits. The search dialog opens on the youngest beginners, so there are some of those.
constexpr Regular REGULARS[] = {
    {"Kemal Aydın", FB_USER, MALE, 64, 31, 84'250, 412, 251},
    {"Elif Demir", FB_USER, FEMALE, 19, 4, 6'400, 13, 6},
    {"Иван Петров", VK_USER, MALE, 34, 18, 27'900, 77, 39},
    {"Ольга Белова", OD_USER, FEMALE, 45, 22, 31'150, 109, 61},
    {"عمر حداد", FB_USER, MALE, 41, 26, 52'700, 168, 94},
    {"ليلى منصور", FB_USER, FEMALE, 27, 11, 14'800, 38, 19},
    {"Jack Turner", VANT_USER, MALE, 19, 3, 5'350, 9, 3},
    {"Emma Clarke", FB_USER, FEMALE, 18, 5, 8'900, 15, 8},
    {"Murat Şahin", FB_USER, MALE, 26, 13, 19'600, 47, 24},
    {"Zeynep Koç", VANT_USER, FEMALE, 33, 16, 22'300, 61, 33},
    {"Сергей Орлов", OD_USER, MALE, 67, 29, 66'000, 254, 139},
    {"Анна Лебедева", MY_USER, FEMALE, 23, 8, 9'750, 26, 12},
};

// Counts from 0, so portrait() turns it into 9.png.
constexpr size_t SHARED_PORTRAIT = 8;

std::string portrait(const std::string& webAddress, size_t index) {
    return webAddress + "/content/portraits/" + std::to_string(index + 1) + ".png";
}

}  // namespace

std::vector<Account> sparringRoster(const std::string& webAddress, const Catalog& catalog) {
    std::vector<Account> roster;
    for (const Regular& regular : REGULARS) {
        // The tournament figures follow from the level. Level 31 gives 10 tournaments with podiums
        // 2, 2 and 3; the three shares add up to less than one, so podiums can't outnumber
        // tournaments.
        const int tournaments = regular.level / 3;
        // roster.size() is read before the push, so it is the row's index: the first regular gets
        // id 9001 and 1.png.
        roster.push_back({
            .identity = {regular.userType, std::to_string(9001 + roster.size()), platform::url::encode(regular.name),
                         portrait(webAddress, roster.size()), regular.gender, regular.age},
            .sparring = true,
            .gold = regular.gold,
            .xp = catalog.xpFor(regular.level) + 5,
            .level = regular.level,
            .gamesPlayed = regular.gamesPlayed,
            .gamesWon = regular.gamesWon,
            .tournamentsPlayed = tournaments,
            .podiums = {tournaments / 4, tournaments / 5, tournaments / 3},
        });
    }
    return roster;
}

Account tournamentReserve(const std::string& webAddress, size_t serial) {
    // Serial 0 gives Reserve+1 and id 8001. Serials have to stay below 1000 to keep clear of the
    // regulars' ids.
    const std::string name = "Reserve+" + std::to_string(serial + 1);
    return {.identity = {FB_USER, std::to_string(8001 + serial), name, portrait(webAddress, SHARED_PORTRAIT)},
            .sparring = true};
}

Identity madeUpFacebookUser(const std::string& webAddress, size_t serial) {
    return {FB_USER, std::to_string(700'000 + serial), "Deniz%20Kaya", portrait(webAddress, SHARED_PORTRAIT)};
}

}  // namespace standin
