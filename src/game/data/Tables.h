#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LevelRow {
    int id = 0;
    int xp = 0;    ///< The experience at which the next level begins.
    int gold = 0;  ///< The reward for reaching that next level.
};

/// The limits of the tables that a player creates in a server zone.
struct ZoneRow {
    std::string id;
    int minBet = 0;
    int maxBet = 0;
    int minTime = 0;
    int maxTime = 0;
};

/// An article of the market. Fields that its type lacks are empty.
struct ItemRow {
    enum class Type { UNKNOWN, BOARD, GOLD, BACKGROUND, AVATAR };

    int id = 0;
    Type type = Type::UNKNOWN;
    bool isfang = false;  ///< The partner's item, which the Russian networks don't get.
    int price = 0;        ///< In Zuz.
    std::string image;
    std::string atlas;      ///< Board skin.
    int gold = 0;           ///< Gold pack.
    std::string fullImage;  ///< Background.
    std::string texture;    ///< Avatar: its market picture,
    std::string prefix;     ///< the name of its frames or armature (empty for a still one),
    std::string dragon;     ///< and what the table shows.
};

struct GiftRow {
    int id = 0;
    std::string image;
    std::string prefix;  ///< Names the frames of an animated gift in the atlas at `image`; empty for a still one.
    int gold = 0;

    /// A still gift's region of the atlas "Collection".
    std::string region() const;
};

struct TournamentInfo {
    int id = 0;
    std::string variant;
    int gold = 0;  ///< The entry fee, in one of the two currencies.
    int zuz = 0;
    int time = 0;

    bool paysInZuz() const { return gold == 0; }
};

/// The embedded data tables as records, in document order. A lookup answers null for an id without a row.
namespace tables {

const std::vector<LevelRow>& levels();
const std::vector<ZoneRow>& zones();
const std::vector<ItemRow>& items();
const std::vector<GiftRow>& gifts();
const std::vector<TournamentInfo>& tournaments();

const LevelRow* level(int id);
const ZoneRow* zone(std::string_view id);
const ItemRow* item(int id);
const GiftRow* gift(int id);
const TournamentInfo* tournament(int id);

}  // namespace tables
}  // namespace game
