/*
 * Turns names and figures as the server sends them into what is shown. Both profileOf overloads
 * end in a ProfileArgs, the one for a Player building on the one for a summary.
 */
#include "game/human/Players.h"

#include <algorithm>
#include <climits>

#include "game/app/Language.h"
#include "game/human/Player.h"
#include "platform/Url.h"
#include "platform/Utf8.h"

namespace game {

std::string decodedName(std::string_view sent) {
    std::string name = platform::url::decode(sent);
    std::replace(name.begin(), name.end(), '+', ' ');
    return name;
}

std::string decodedRecordName(std::string_view sent) {
    std::string name = platform::url::decode(sent);
    if (const size_t plus = name.find('+'); plus != std::string::npos) name[plus] = ' ';
    return name;
}

std::string guestName(int pid) {
    return Language::getText("guest") + "_" + std::to_string(pid);
}

std::string displayName(const PlayerSummary& player) {
    return player.name.empty() ? guestName(player.pid) : decodedName(player.name);
}

std::string shortName(std::string_view name, size_t longest) {
    // Lengths count characters, not bytes. With a limit of 14, "Maximiliana Featherstone" becomes
    // "Maximiliana"; a long name without a blank is cut itself.
    if (platform::utf8::length(name) <= longest) return std::string(name);
    return std::string(platform::utf8::prefix(name.substr(0, name.find(' ')), longest));
}

int winRatio(int gamesWon, int gamesPlayed) {
    if (gamesPlayed == 0) return 0;
    // Multiplying as long long keeps large counts from overflowing, and the clamp keeps the
    // quotient within int. Fractions are dropped: 2 won of 3 gives 200 / 3 = 66.
    return static_cast<int>(std::clamp<long long>(100LL * gamesWon / gamesPlayed, INT_MIN, INT_MAX));
}

ProfileArgs profileOf(const PlayerSummary& player) {
    return {.url = player.image,
            .name = displayName(player),
            .money = player.money,
            .level = player.level,
            .gamesPlayed = player.gamesPlayed,
            .gamesWon = player.gamesWon,
            .gamesRatio = winRatio(player.gamesWon, player.gamesPlayed),
            .userType = player.userType,
            .pid = player.pid,
            .facebookId = player.fbid,
            .standing = player.standing};
}

ProfileArgs profileOf(const Player& player) {
    // The summary overload fills in the raw image and its own decoding of the name, so both are
    // replaced by what the Player settled on.
    ProfileArgs card = profileOf(player.record());
    card.url = player.url();
    card.name = player.name();
    return card;
}

}  // namespace game
