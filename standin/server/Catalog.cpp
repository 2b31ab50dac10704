/*
 * Parses the embedded XML tables once, in the constructor, and answers level questions from the
 * result. The constructor hands a row reader to `readRows` for each table; the small helpers turn
 * attributes and child elements into strings and numbers, with "" or 0 for what is absent.
 */
#include "standin/server/Catalog.h"

#include <algorithm>
#include <cstdlib>
#include <rapidxml/rapidxml.hpp>

#include "standin/Embedded.h"

namespace standin {
namespace {

using Row = rapidxml::xml_node<>;

std::string attribute(const Row& row, const char* name) {
    const auto* found = row.first_attribute(name);
    return found ? found->value() : "";
}

int id(const Row& row) {
    return std::atoi(attribute(row, "id").c_str());
}

int number(const Row& row, const char* name) {
    const Row* found = row.first_node(name);
    return found ? std::atoi(found->value()) : 0;
}

template <typename Reader>
void readRows(std::string_view file, const char* rowName, Reader read) {
    // RapidXML parses in place and its nodes point into this buffer, so it must be a mutable copy
    // that outlives the loop; a reader has to copy what it keeps.
    std::string text(embeddedFile(file));
    rapidxml::xml_document<> document;
    document.parse<0>(text.data());
    for (const Row* row = document.first_node()->first_node(rowName); row; row = row->next_sibling(rowName)) {
        read(*row);
    }
}

std::string categoryOf(const std::string& type) {
    return type == "b" ? "board" : type == "back" ? "bck" : type == "avatar" ? "avatar" : "";
}

}  // namespace

Catalog::Catalog() {
    readRows("levels.xml", "level", [&](const Row& row) {
        levels.push_back({number(row, "xp"), number(row, "gold")});
    });
    readRows("zones.xml", "zone", [&](const Row& row) {
        zones[attribute(row, "id")] = {number(row, "minBet"), number(row, "maxBet"), number(row, "minTime"),
                                       number(row, "maxTime")};
    });
    readRows("items.xml", "item", [&](const Row& row) {
        items[id(row)] = {categoryOf(attribute(row, "type")), number(row, "price"), number(row, "gold")};
    });
    readRows("gifts.xml", "gift", [&](const Row& row) { giftPrices[id(row)] = number(row, "gold"); });
    // The id is a child element here, not an attribute as in the items and gifts. An unknown
    // `bType` makes `value()` throw.
    readRows("tournaments.xml", "tournament", [&](const Row& row) {
        tournaments[number(row, "id")] = {variantNamed(attribute(row, "bType")).value(), number(row, "gold"),
                                          number(row, "zuz"), number(row, "time")};
    });
}

// The last row is not counted, so the top level equals the number of rows. With thresholds 100,
// 300 and 600, 300 xp reaches two and gives level 3, and so does 900. Needs at least one row.
int Catalog::levelAt(int xp) const {
    const auto reached = [xp](const Level& level) { return xp >= level.nextAt; };
    return 1 + static_cast<int>(std::count_if(levels.begin(), levels.end() - 1, reached));
}

// Level 2 begins at the threshold in `levels[0]`, hence the offset of 2; a level beyond the table
// is treated as the last.
int Catalog::xpFor(int level) const {
    return level < 2 ? 0 : levels[std::min<size_t>(level, levels.size()) - 2].nextAt;
}

}  // namespace standin
