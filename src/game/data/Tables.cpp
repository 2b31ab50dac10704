/*
 * Turns the embedded XML tables into vectors of records and finds rows in them by id. Each table
 * function reads its document on the first call and returns the same vector from then on, so
 * pointers from the lookups stay valid while the program runs. The row lambdas decide which values
 * come from attributes and which from child elements.
 */
#include "game/data/Tables.h"

#include "engine/Xml.h"
#include "game/app/Config.h"
#include "game/data/XMLLoaderEmbedded.h"

namespace game {
namespace {

using engine::Xml;

// Reads the text of a child element, whereas `idOf` reads an attribute.
int number(const Xml& row, std::string_view child) {
    return static_cast<int>(row.child(child).textAsInteger());
}

int idOf(const Xml& row) {
    return static_cast<int>(row.integer("id"));
}

// An unknown code gives `UNKNOWN` instead of an error, so the row stays in the table.
ItemRow::Type itemType(std::string_view code) {
    if (code == "b") return ItemRow::Type::BOARD;
    if (code == "g") return ItemRow::Type::GOLD;
    if (code == "back") return ItemRow::Type::BACKGROUND;
    return code == "avatar" ? ItemRow::Type::AVATAR : ItemRow::Type::UNKNOWN;
}

// The row type is whatever `read` returns; the `Xml()` inside `decltype` is never constructed.
template <typename Reader>
auto readRows(std::string_view key, std::string_view element, Reader read) {
    std::vector<decltype(read(Xml()))> rows;
    // The loader answers null for an unknown key, so `key` has to name one of its tables.
    for (const Xml* row : XMLLoaderEmbedded::getInstance().getXML(key)->children(element)) rows.push_back(read(*row));
    return rows;
}

// Searches from the front, so the first of two rows with the same id wins. The result points into
// `rows`, which therefore has to outlive it.
template <typename Row, typename Id>
const Row* findRow(const std::vector<Row>& rows, Id id) {
    for (const Row& row : rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

}  // namespace

// Takes the file name up to its first dot: "a/b/rose.png" gives "rose.png", then "gift/rose".
// Without a slash, `rfind` returns `npos`, which plus 1 is 0, and the whole text is used; without
// a dot, nothing is cut off.
std::string GiftRow::region() const {
    const std::string fileName = image.substr(image.rfind('/') + 1);
    return "gift/" + fileName.substr(0, fileName.find('.'));
}

namespace tables {

const std::vector<LevelRow>& levels() {
    // A local static is initialised once, even if several threads make the first call together.
    static const auto rows = readRows(Config::LEVELS_XML, "level", [](const Xml& row) {
        return LevelRow{.id = idOf(row), .xp = number(row, "xp"), .gold = number(row, "gold")};
    });
    return rows;
}

const std::vector<ZoneRow>& zones() {
    static const auto rows = readRows(Config::ZONES_XML, "zone", [](const Xml& row) {
        // Zone ids are text and are kept as written, unlike the numeric ids of the other tables.
        return ZoneRow{.id = row.attribute("id"),
                       .minBet = number(row, "minBet"),
                       .maxBet = number(row, "maxBet"),
                       .minTime = number(row, "minTime"),
                       .maxTime = number(row, "maxTime")};
    });
    return rows;
}

const std::vector<ItemRow>& items() {
    static const auto rows = readRows(Config::ITEMS_XML, "item", [](const Xml& row) {
        return ItemRow{.id = idOf(row),
                       .type = itemType(row.attribute("type")),
                       .isfang = row.attribute("isfang") == "1",
                       .price = number(row, "price"),
                       .image = row.child("image").text(),
                       .atlas = row.child("atlas").text(),
                       .gold = number(row, "gold"),
                       .fullImage = row.child("fullImage").text(),
                       .texture = row.child("texture").text(),
                       .prefix = row.child("prefix").text(),
                       .dragon = row.child("dragon").text()};
    });
    return rows;
}

const std::vector<GiftRow>& gifts() {
    static const auto rows = readRows(Config::GIFT_XML, "gift", [](const Xml& row) {
        return GiftRow{.id = idOf(row),
                       .image = row.child("image").text(),
                       .prefix = row.child("prefix").text(),
                       .gold = number(row, "gold")};
    });
    return rows;
}

const std::vector<TournamentInfo>& tournaments() {
    static const auto rows = readRows(Config::TOURNAMENTS_XML, "tournament", [](const Xml& row) {
        // The id is a child element here, not an attribute, so `idOf` doesn't fit.
        return TournamentInfo{.id = number(row, "id"),
                              .variant = row.attribute("bType"),
                              .gold = number(row, "gold"),
                              .zuz = number(row, "zuz"),
                              .time = number(row, "time")};
    });
    return rows;
}

const LevelRow* level(int id) {
    return findRow(levels(), id);
}

const ZoneRow* zone(std::string_view id) {
    return findRow(zones(), id);
}

const ItemRow* item(int id) {
    return findRow(items(), id);
}

const GiftRow* gift(int id) {
    return findRow(gifts(), id);
}

const TournamentInfo* tournament(int id) {
    return findRow(tournaments(), id);
}

}  // namespace tables
}  // namespace game
