#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Armature.h"
#include "engine/Engine.h"
#include "engine/TextureAtlas.h"
#include "game/data/Tables.h"
#include "game/piece/BoardGeometry.h"
#include "support/Files.h"
#include "support/PixelPlatform.h"

namespace game {
namespace {

using engine::Point;
using engine::Texture;

struct Rgb {
    float red = 0, green = 0, blue = 0;

    float distanceTo(const Rgb& other) const {
        return std::hypot(red - other.red, green - other.green, blue - other.blue);
    }
};

/// An atlas as the game reads it, with its pixels at hand.
struct Sheet {
    engine::TextureAtlas atlas;
    platform::Bitmap bitmap;

    /// The four channels at a point of a region's nominal box; transparent outside its texels.
    std::array<int, 4> at(const Texture& texture, Point point) const {
        const engine::Region& region = texture.region();
        const Point texel = region.texels.origin() + (point - region.offset) * region.density;
        if (!region.texels.contains(texel)) return {};
        const auto* pixel =
            &bitmap.pixels[(static_cast<size_t>(texel.y) * bitmap.width + static_cast<size_t>(texel.x)) * 4];
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    /// The mean colour of a square.
    Rgb around(const Texture& texture, Point centre, int reach) const {
        const auto count = static_cast<float>((2 * reach + 1) * (2 * reach + 1));
        Rgb mean;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                const auto pixel = at(texture, centre + Point{1.F * x, 1.F * y});
                mean = {mean.red + pixel[0] / count, mean.green + pixel[1] / count, mean.blue + pixel[2] / count};
            }
        }
        return mean;
    }

    /// How many of the points of the nominal box look clearly different in two frames.
    int differences(const Texture& first, const Texture& second) const {
        int count = 0;
        for (float y = 0; y < first.height(); ++y) {
            for (float x = 0; x < first.width(); ++x)
                count += std::abs(at(first, {x, y})[1] - at(second, {x, y})[1]) > 80;
        }
        return count;
    }
};

/// The parameter is the scale's folder.
class Props : public testing::TestWithParam<std::string> {
protected:
    static platform::Bytes file(const std::string& path) {
        const auto bytes = support::contentFile(GetParam() + '/' + path);
        if (!bytes) throw std::runtime_error(path + " is missing");
        return *bytes;
    }

    /// Waits for what `start` hands to its callback.
    template <typename Result>
    Result await(const std::function<platform::Handle(std::function<void(Result)>)>& start) {
        std::optional<Result> result;
        const platform::Handle pending = start([&](Result value) { result = std::move(value); });
        _platform.advanceUntil([&] { return result.has_value(); });
        return result.value();
    }

    Texture picture(const std::string& path) {
        return await<Texture>([&](auto done) { return Texture::decode(file(path), done); });
    }

    Sheet sheet(const std::string& path, const std::string& extension = ".png") {
        return {engine::TextureAtlas::parse(picture(path + extension), file(path + ".xml")).value(),
                await<std::optional<platform::Bitmap>>([&](auto done) {
                    return _platform.images().decode(file(path + extension), done);
                }).value()};
    }

    static void expectMoving(const Sheet& sheet, const std::string& prefix) {
        const std::vector<Texture> frames = sheet.atlas.textures(prefix);
        ASSERT_GE(frames.size(), 15U);
        EXPECT_GT(sheet.differences(frames[0], frames[frames.size() / 4]), 20);
    }

    void expectSkeleton(const ItemRow& avatar) {
        const auto skeleton = await<std::optional<engine::Skeleton>>(
            [&](auto done) { return engine::Skeleton::decode(file("media/avatar/" + avatar.dragon + ".png"), done); });
        const auto armature = skeleton.value().buildArmature(avatar.prefix);
        ASSERT_NE(armature, nullptr);
        EXPECT_TRUE(armature->loop("idle"));
        EXPECT_TRUE(armature->playOnce("laugh"));
    }

private:
    support::PixelPlatform _platform;
    engine::Engine _engine{_platform};
};

INSTANTIATE_TEST_SUITE_P(AtBothScales, Props, testing::Values("x", "2x"),
                         [](const auto& scale) { return scale.param; });

TEST_P(Props, EveryItemHasItsPictures) {
    const engine::TextureAtlas collection = sheet("media/layout/Collection", ".avif").atlas;
    int goldPacks = 0;
    for (const ItemRow& item : tables::items()) {
        SCOPED_TRACE("item " + std::to_string(item.id));
        if (item.type == ItemRow::Type::BOARD) {
            EXPECT_TRUE(collection.has("market/backgammon/" + item.atlas));
        } else if (item.type == ItemRow::Type::GOLD) {
            EXPECT_TRUE(collection.has("market/gold/gold" + std::to_string(++goldPacks)));
        } else if (item.type == ItemRow::Type::BACKGROUND) {
            EXPECT_TRUE(collection.has("market/background/" + item.fullImage));
            const Texture background = picture("media/background/" + item.fullImage + ".png");
            EXPECT_TRUE(background && background.width() == background.height());
        } else if (item.prefix.empty()) {
            EXPECT_TRUE(picture(item.texture + ".png"));
            EXPECT_TRUE(picture(item.dragon + ".png"));
        } else {
            expectMoving(sheet(item.texture), item.prefix);
            expectSkeleton(item);
        }
    }
    EXPECT_NE(tables::item(55), nullptr) << "the partner's tables are played on this background";
}

TEST_P(Props, EveryGiftHasItsPictureAndTheAnimatedOnesMove) {
    const engine::TextureAtlas collection = sheet("media/layout/Collection", ".avif").atlas;
    for (const GiftRow& gift : tables::gifts()) {
        SCOPED_TRACE("gift " + std::to_string(gift.id));
        if (gift.prefix.empty()) {
            EXPECT_TRUE(collection.has(gift.region()));
        } else {
            expectMoving(sheet(gift.image), gift.prefix);
        }
    }
}

TEST_P(Props, PromotionsAndWallPostsHaveTheirPictures) {
    for (const std::string section : {"tr", "ru", "en", "ar"}) {
        EXPECT_TRUE(picture("promotion/1_" + section + ".png"));
        EXPECT_TRUE(picture("promotion/2_" + section + ".png"));
    }
    for (const std::string type : {"Level_Up", "Mars", "Tournament", "Present", "Win"}) {
        EXPECT_THAT(file("post/" + type + ".png"), testing::StartsWith("\x89PNG"));
    }
}

TEST_P(Props, OnEverySkinTheCheckersStandOnTheirPointsAndArePlainToSee) {
    for (const ItemRow& item : tables::items()) {
        if (item.type != ItemRow::Type::BOARD) continue;
        SCOPED_TRACE(item.atlas);
        const Sheet skin = sheet("media/backgammon/" + item.atlas);
        ASSERT_THAT(skin.atlas.names(),
                    testing::UnorderedElementsAre("Backgammon", "MyChecker", "OpponentChecker", "MyCollectedChecker",
                                                  "OpponentCollectedChecker"));
        const auto ground = [&](SlotIndex point, int place) {
            return skin.around(skin.atlas.texture("Backgammon"), geometry::checkerPlace(point, place), 3);
        };
        const Rgb mine = skin.around(skin.atlas.texture("MyChecker"), {23, 21}, 13);
        const Rgb theirs = skin.around(skin.atlas.texture("OpponentChecker"), {23, 21}, 13);
        EXPECT_GT(mine.distanceTo(theirs), 150);
        for (SlotIndex point = 0; point < slots::POINTS; ++point) {
            SCOPED_TRACE("point " + std::to_string(point));
            EXPECT_GT(ground(point, 2).distanceTo(ground(point ^ 1, 2)), 40) << "neighbours differ in colour";
            EXPECT_GT(std::min(ground(point, 2).distanceTo(mine), ground(point, 2).distanceTo(theirs)), 35);
        }
    }
}

/// Counts the dark or red spots in the top face of a resting die.
int pipsOnTop(const Sheet& dice, const Texture& frame) {
    constexpr int SIDE = 60;
    std::vector<bool> seen(SIDE * SIDE);
    const std::function<int(int, int)> flood = [&](int x, int y) {
        const bool onTop = std::hypot(x - 30, y - 23) < 17.5;
        if (!onTop || seen[y * SIDE + x] || dice.at(frame, {x + 0.5F, y + 0.5F})[1] > 110) return 0;
        seen[y * SIDE + x] = true;
        return 1 + flood(x - 1, y) + flood(x + 1, y) + flood(x, y - 1) + flood(x, y + 1);
    };
    int pips = 0;
    for (int i = 0; i < SIDE * SIDE; ++i) pips += flood(i % SIDE, i / SIDE) > 10;
    return pips;
}

TEST_P(Props, TheDieTumblesAndLandsOnTheRightFace) {
    const Sheet dice = sheet("media/layout/Dice");
    const std::vector<Texture> frames = dice.atlas.textures("Dice");
    ASSERT_EQ(frames.size(), 134U);
    for (int value = 1; value <= 6; ++value) {
        SCOPED_TRACE("face " + std::to_string(value));
        const int run = 6 - value;
        EXPECT_EQ(pipsOnTop(dice, frames[run]), value);
        EXPECT_EQ(pipsOnTop(dice, frames[20 + run * 6]), value) << "the first frame of leaving";
        EXPECT_EQ(pipsOnTop(dice, frames[56 + run * 13 + 12]), value) << "the last frame of landing";
        EXPECT_LT(dice.differences(frames[56 + run * 13], frames[6]), 20) << "the landing goes on from the spin";
    }
    for (int frame = 6; frame < 19; ++frame) EXPECT_GT(dice.differences(frames[frame], frames[frame + 1]), 100);
}

}  // namespace
}  // namespace game
