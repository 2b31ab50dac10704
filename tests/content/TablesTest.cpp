/*
 * Pins the game's embedded tables at two levels: the raw XML that a Config key leads to, and the
 * typed rows that the tables functions find by id. Row counts and sample field values are written
 * out here, so a change to the table data has to be matched in these tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Xml.h"
#include "game/app/Config.h"
#include "game/data/Tables.h"
#include "game/data/XMLLoaderEmbedded.h"

namespace game {
namespace {

TEST(Tables, EachKeyServesItsRows) {
    const struct {
        std::string_view key, element;
        size_t rows;
    } expected[] = {{Config::LEVELS_XML, "level", 50}, {Config::ACHIEVEMENTS_XML, "achievement", 19},
                    {Config::NEWS_XML, "news", 12},    {Config::ZONES_XML, "zone", 20},
                    {Config::GIFT_XML, "gift", 28},    {Config::TOURNAMENTS_XML, "tournament", 8}};
    for (const auto& [key, element, rows] : expected) {
        const engine::Xml* table = XMLLoaderEmbedded::getInstance().getXML(key);
        // Has to stop the test on a null table, because the next line dereferences it.
        ASSERT_NE(table, nullptr) << key;
        EXPECT_EQ(table->children(element).size(), rows) << key;
    }
    EXPECT_EQ(XMLLoaderEmbedded::getInstance().getXML("none"), nullptr);
}

TEST(Tables, RowsAreFoundByIdWithTheirFields) {
    EXPECT_EQ(tables::level(1)->gold, 30);
    EXPECT_EQ(tables::level(50)->xp, 50038);
    EXPECT_EQ(tables::zone("5")->maxBet, 100000);
    EXPECT_EQ(tables::zone("5")->minTime, 30);
    EXPECT_TRUE(tables::tournament(2)->paysInZuz());
    EXPECT_EQ(tables::tournament(5)->variant, "long");
    EXPECT_TRUE(tables::item(51)->isfang);
    EXPECT_EQ(tables::item(20)->fullImage, "Default");
    EXPECT_EQ(tables::gift(1)->region(), "gift/Applause");
    EXPECT_EQ(tables::gift(19)->region(), "gift/Angel");
    // An unknown id gives null. The lookups above dereference their rows directly, so removing one
    // of those ids would crash the test program instead of failing one check.
    EXPECT_EQ(tables::item(-1), nullptr);
}

TEST(Tables, LevelsRiseAndItemsAreDistinct) {
    int previous = 0;
    // std::exchange hands back the previous level's xp while storing this one's, so equal values
    // fail too, and the first level needs more than 0.
    for (const LevelRow& level : tables::levels()) EXPECT_LT(std::exchange(previous, level.xp), level.xp) << level.id;
    std::set<int> ids;
    for (const ItemRow& item : tables::items()) {
        EXPECT_TRUE(ids.insert(item.id).second) << item.id;
        EXPECT_NE(item.type, ItemRow::Type::UNKNOWN) << item.id;
    }
}

}  // namespace
}  // namespace game
