/*
 * Draws small scenes and compares the pixels of a screenshot with colours worked out by hand.
 * painted() makes a texture from a colour function by way of an encoded PNG; shoot() lets time
 * pass and keeps a screenshot, which at(), inkIn() and inkBands() then read. A test therefore has
 * to shoot again after a change before it looks. Black counts as no ink, since it is what an empty
 * screen shows.
 */
#include "EngineFixture.h"
#include "engine/Image.h"
#include "engine/Surface.h"
#include "engine/TextField.h"
#include "engine/TextureStore.h"
#include "support/PixelPlatform.h"

namespace engine {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

/// Real pixels from real GL.
class Pixels : public EngineOn<support::PixelPlatform> {
protected:
    /// A square picture whose pixel is `colorOf(x, y)`, or transparent for black.
    Texture painted(int side, const std::function<Color(int, int)>& colorOf, DecodeOptions options = {}) {
        platform::Bitmap bitmap{side, side, {}};
        for (int i = 0; i < side * side; ++i) {
            const Color color = colorOf(i % side, i / side);
            // The cast keeps the low eight bits, so the shifts need no mask: 0x336699 >> 8 is
            // 0x3366, stored as 0x66. Black gets alpha 0, so a test can't paint an opaque black
            // pixel this way.
            for (const Color channel : {color >> 16, color >> 8, color, color == BLACK ? 0U : 0xFFU}) {
                bitmap.pixels.push_back(static_cast<std::uint8_t>(channel));
            }
        }
        platform::Bytes png;
        // The handle is held across settle(), and the bytes are read only after it.
        const Handle encoding = world.images().encodePng(bitmap, [&](auto file) { png = file.value(); });
        world.settle();
        return decoded(png, options);
    }

    void shoot() {
        world.advance(100);
        _shot = world.screenshot();
    }

    Color at(int x, int y) const {
        // Rows lie one after another from the top, four bytes a pixel; alpha is passed over. x and
        // y must lie within the screenshot.
        const std::uint8_t* pixel = &_shot.pixels[static_cast<std::size_t>(y * _shot.width + x) * 4];
        return Color{pixel[0]} << 16 | Color{pixel[1]} << 8 | pixel[2];
    }

    /// The bands of rows that hold ink within `area`, from the top.
    std::vector<Rect> inkBands(const platform::PixelRect& area) const {
        std::vector<Rect> bands;
        bool inBand = false;
        for (int y = area.y; y < area.y + area.height; ++y) {
            const Rect row = inkIn({area.x, y, area.width, 1});
            // A row that goes on with a band is pushed as the union with the band so far, and the
            // next line takes out the old entry, now second from the end. Ink in rows 10 to 12 and
            // in row 20 gives two bands, 3 and 1 high.
            if (!row.isEmpty()) bands.push_back(inBand ? enclosure(bands.back(), row) : row);
            if (!row.isEmpty() && inBand) bands.erase(bands.end() - 2);
            inBand = !row.isEmpty();
        }
        return bands;
    }

    /// The box round all that is not black within `area`.
    Rect inkIn(const platform::PixelRect& area) const {
        // Starts empty, and enclosure() with an empty box yields the other one, so the result
        // doesn't reach back to the origin. Without any ink it stays empty.
        Rect ink;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                if (at(x, y) != BLACK) ink = enclosure(ink, toRect({x, y, 1, 1}));
            }
        }
        return ink;
    }

private:
    platform::Bitmap _shot;
};

TEST_F(Pixels, MoreTexturesThanOneBatchHoldsKeepTheirColoursAndOrder) {
    for (Color i = 0; i < 10; ++i) {
        auto& image = scene.add<Image>(painted(400, [i](int, int) { return 0x111111 * (i + 1); }));
        image.setX(static_cast<float>(i * 10));
        image.setSize(50, 50);
    }
    // Two quads in one place show the order: blue at a fifth over red leaves 255 * 0.8 = 0xCC of
    // red and 255 * 0.2 = 0x33 of blue.
    quadIn(scene, {0, 500, 10, 10}, RED);
    quadIn(scene, {0, 500, 10, 10}, BLUE).setAlpha(0.2F);
    shoot();

    for (int i = 0; i < 10; ++i) EXPECT_EQ(at(i * 10 + 5, 5), 0x111111U * static_cast<Color>(i + 1));
    EXPECT_EQ(at(5, 505), 0xCC0033U);
}

TEST_F(Pixels, ShadersMadeAheadDrawAsThoseMadeWhenFirstNeeded) {
    // Has to come before the first frame, or the shaders would be made when first needed. Plain
    // pictures and a masked quad are then drawn with them.
    world.prepareShaders();
    for (Color i = 0; i < 10; ++i) {
        auto& image = scene.add<Image>(painted(400, [i](int, int) { return 0x111111 * (i + 1); }));
        image.setX(static_cast<float>(i * 10));
        image.setSize(50, 50);
    }
    auto& mask = scene.add<Image>(painted(40, [](int x, int) { return x < 20 ? RED : BLACK; }));
    mask.setPosition(20, 120);
    quadIn(scene, {0, 100, 100, 100}, GREEN).setMask(&mask);
    shoot();

    for (int i = 0; i < 10; ++i) EXPECT_EQ(at(i * 10 + 5, 5), 0x111111U * static_cast<Color>(i + 1));
    // The mask stands at (20, 120) and only its left 20 of 40 columns are opaque, so that much of
    // the green quad is left.
    EXPECT_EQ(inkIn({0, 100, 100, 100}), (Rect{20, 120, 20, 40}));
    EXPECT_EQ(at(30, 140), GREEN);
}

TEST_F(Pixels, ANineSliceKeepsItsBorderAndBleedsOutsideItsBox) {
    const Texture frame = painted(40, [](int x, int y) { return std::min({x, y, 39 - x, 39 - y}) < 8 ? RED : GREEN; });
    // At density 2 the 40 texels make 20 units: a box of 16 and a bleed of 2 on each side. The red
    // border of 8 texels is 4 units wide, as the insets say.
    auto& panel = scene.add<Image>(frame.withRegion({{0, 0, 40, 40}, 2, {16, 16}, {-2, -2}, Insets{4, 4, 4, 4}}));
    panel.setPosition(50, 50);
    panel.setSize(200, 100);
    shoot();

    // The panel's 200 x 100 grows by 2 on each side. The border keeps its 4 units however far the
    // middle stretches: on the left it covers 48 to 52, so 51 is red and 53 green; at the bottom
    // it covers 148 to 152.
    EXPECT_EQ(inkIn({0, 0, 400, 300}), (Rect{48, 48, 204, 104}));
    EXPECT_EQ(at(51, 100), RED);
    EXPECT_EQ(at(53, 100), GREEN);
    EXPECT_EQ(at(150, 146), GREEN);
    EXPECT_EQ(at(150, 148), RED);
}

TEST_F(Pixels, AnOpaquePictureInSixteenBitsKeepsItsGradientAndATransparentOneItsHoles) {
    // Runs from 64 to 191 in steps of one every two pixels, finer than sixteen bits can hold.
    const auto level = [](int x) { return x / 2 + 64; };
    scene.add<Image>(
        painted(256, [&](int x, int) { return 0x010101U * static_cast<Color>(level(x)); }, {.opaque = true}));
    quadIn(scene, {0, 300, 64, 64}, RED);
    // Asked for as opaque, but its left half is transparent; the red quad behind must still show
    // there.
    scene.add<Image>(painted(64, [](int x, int) { return x < 32 ? BLACK : GREEN; }, {.opaque = true})).setY(300);
    shoot();

    // Sixteen bits round red and blue to steps of about eight; the dither leaves each block of 4 x 4 pixels with
    // the mean of the picture.
    double worst = 0;
    for (int x = 0; x < 256; x += 4) {
        for (int y = 0; y < 256; y += 4) {
            for (const int shift : {16, 8, 0}) {
                double error = 0;
                for (int i = 0; i < 16; ++i) {
                    // The error keeps its sign, so that pixels dithered up and down cancel out in
                    // the mean. Taking the absolute value here would measure the rounding steps
                    // instead.
                    error += static_cast<double>(static_cast<int>((at(x + i % 4, y + i / 4) >> shift) & 0xFF) -
                                                 level(x + i % 4));
                }
                worst = std::max(worst, std::abs(error / 16));
            }
        }
    }
    EXPECT_LT(worst, 1.5);
    EXPECT_EQ(at(10, 320), RED);
    EXPECT_EQ(at(50, 320), GREEN);
}

TEST_F(Pixels, APictureParkedInMainMemoryComesBackAsItWas) {
    quadIn(scene, {0, 0, 400, 400}, BLUE);
    // Red on top, green at the lower left and a hole at the lower right. Shown at half size, the
    // point (150, 150) reads the picture at (300, 300), in the hole, and so finds the blue behind.
    const auto colorOf = [](int x, int y) { return y < 100 ? RED : x < 200 ? GREEN : BLACK; };
    auto& clip = scene.add<Image>(painted(400, colorOf, {.parkable = true}));
    clip.setSize(200, 200);
    quadIn(scene, {300, 0, 10, 10}, GREEN);
    shoot();
    const std::vector<Color> before{at(10, 10), at(10, 150), at(150, 150), at(305, 5)};
    ASSERT_EQ(before, (std::vector<Color>{RED, GREEN, BLUE, GREEN}));

    clip.setVisible(false);
    world.advance(TextureStore::UNSEEN_MS + 100);
    // Makes sure that the picture really left video memory; otherwise the comparison below would
    // prove nothing.
    ASSERT_FALSE(clip.texture().surface()->isResident());
    clip.setVisible(true);
    shoot();
    EXPECT_EQ((std::vector<Color>{at(10, 10), at(10, 150), at(150, 150), at(305, 5)}), before);
}

TEST_F(Pixels, ClipsCutUprightAndTurnedNodesAlike) {
    Node& clipped = scene.add();
    clipped.setClip(Rect{20, 30, 60, 40});
    auto& image = clipped.add<Image>(painted(100, [](int x, int) { return x < 30 ? RED : GREEN; }));
    // Upright and slightly turned pictures must be cut to the same box. The tilt shifts the edge
    // between the colours a little, so the samples at 26 and 33 keep clear of 30.
    for (const float rotation : {0.0F, 0.02F}) {
        image.setRotation(rotation);
        shoot();
        EXPECT_EQ(inkIn({0, 0, 200, 200}), (Rect{20, 30, 60, 40}));
        EXPECT_EQ(at(26, 50), RED);
        EXPECT_EQ(at(33, 50), GREEN);
    }
}

TEST_F(Pixels, AFrameAfterOneThatEndedInAClipIsClearedWhole) {
    auto& square = quadIn(scene, {100, 100, 50, 50}, GREEN);
    // Added last, so that the frame ends inside the clip. glClear obeys the scissor box: one left
    // on would keep the next clear from reaching the square's old place at (120, 120).
    Node& clipped = scene.add();
    clipped.setClip(Rect{20, 30, 60, 40});
    clipped.add<Image>(painted(100, [](int, int) { return RED; })).setRotation(0.02F);
    shoot();
    EXPECT_EQ(at(120, 120), GREEN);

    square.setX(300);
    shoot();
    EXPECT_EQ(at(120, 120), BLACK);
    EXPECT_EQ(at(320, 120), GREEN);
    EXPECT_EQ(inkIn({0, 0, 100, 100}), (Rect{20, 30, 60, 40}));
}

TEST_F(Pixels, MasksGlowsAndCornersFollowTheShape) {
    const Texture leftHalf = painted(40, [](int x, int) { return x < 20 ? RED : BLACK; });
    auto& mask = scene.add<Image>(leftHalf);
    mask.setPosition(20, 20);
    quadIn(scene, {0, 0, 100, 100}, GREEN).setMask(&mask);
    auto& glowing = scene.add<Image>(leftHalf);
    glowing.setPosition(120, 20);
    // The shape ends at 140, so the glow reaches about 146: the sample at 141 lies in it and the
    // one at 150 beyond it.
    glowing.setGlow(Glow{.color = BLUE, .radius = 6});
    // 400 pixels at density 10 make 40 units, and maxSide lowers the pixels held without changing
    // that size. A corner radius of 20 then makes a circle.
    auto& disc = scene.add<Image>(painted(400, [](int, int) { return GREEN; }, {.density = 10, .maxSide = 64}));
    disc.setPosition(220, 20);
    disc.setCornerRadius(20);
    shoot();

    EXPECT_EQ(inkIn({0, 0, 100, 100}), (Rect{20, 20, 20, 40}));
    EXPECT_EQ(at(30, 40), GREEN);
    EXPECT_EQ(at(130, 40), RED);
    // The upper bound also rules out red and green, as either would lift the value above 0xFF.
    EXPECT_THAT(at(141, 40), testing::AllOf(testing::Gt(0x40U), testing::Le(BLUE)));
    EXPECT_EQ(at(150, 40), BLACK);
    EXPECT_EQ(inkIn({200, 0, 100, 100}), (Rect{220, 20, 40, 40}));
    EXPECT_EQ(at(240, 40), GREEN);
    // 17 units from the centre both ways is about 24, outside the radius of 20.
    EXPECT_EQ(at(223, 23), BLACK);
}

TEST_F(Pixels, WrappedLinesKeepToTheSideAsSeenInEitherDirection) {
    const Rect box{50, 50, 300, 200};
    auto& field = scene.add<TextField>(box.size(), "", TextStyle{});
    field.setPosition(box.origin());
    const struct {
        const char* text;
        bool rightToLeft;
        HAlign align;
    } cases[] = {
        {"Rakibiniz oyundan çekilmek istiyor, kabul?", false, HAlign::LEFT},
        {"Соперник сдаётся, вы согласны?", false, HAlign::RIGHT},
        {"خصمك Ali يريد الانسحاب، هل توافق؟", true, HAlign::RIGHT},
        {"خصمك Ali يريد الانسحاب، هل توافق؟", true, HAlign::LEFT},
        {"خصمك Ali يريد الانسحاب، هل توافق؟", true, HAlign::CENTER},
    };
    for (const auto& each : cases) {
        field.setStyle({.font = std::string(platform::face::BOLD),
                        .size = 30,
                        .color = WHITE,
                        .hAlign = each.align,
                        .rightToLeft = each.rightToLeft,
                        .minShrink = 1});
        field.setText(each.text);
        shoot();
        const std::vector<Rect> lines = inkBands({0, 0, 400, 300});
        ASSERT_EQ(lines.size(), 2U) << each.text;
        // Lines of nearly equal width would touch both sides alike and couldn't tell one alignment
        // from another.
        EXPECT_GT(std::abs(lines[0].width - lines[1].width), 20) << each.text;
        for (const Rect& line : lines) {
            EXPECT_TRUE(box.contains(line)) << each.text;
            // LEFT and RIGHT mean sides of the screen, also for right-to-left text. The tolerance
            // below leaves room for the blank margin that glyphs carry.
            const float edge = each.align == HAlign::LEFT    ? line.x - box.x
                               : each.align == HAlign::RIGHT ? line.right() - box.right()
                                                             : line.center().x - box.center().x;
            EXPECT_NEAR(edge, 0, 4) << each.text;
        }
    }
}

TEST_F(Pixels, EveryScriptShrinksIntoItsBoxAtTheScreensDensity) {
    // One unit covers 800 / 500 = 1.6 pixels, so the field of 150 x 40 takes 240 x 64 pixels of
    // the screenshot.
    engine.setViewport({0, 0, 800, 600}, {500, 375});
    auto& field = scene.add<TextField>(Size{150, 40}, "", TextStyle{});
    field.setPosition(50, 50);
    for (const auto& [text, arabic] : {std::pair{"Rakibiniz oyundan çekilmek istiyor, kabul ediyor musunuz?", false},
                                       {"Ваш соперник предлагает сдаться, вы согласны?", false},
                                       {"خصمك Ali يريد الانسحاب من اللعبة (150)، هل توافق؟", true}}) {
        field.setStyle({.font = std::string(platform::face::BOLD), .size = 22, .color = WHITE, .rightToLeft = arabic});
        field.setText(text);
        shoot();
        const Rect ink = inkIn({0, 0, 500, 300});
        EXPECT_LT(field.shrinkFactor(), 1) << text;
        EXPECT_FALSE(field.isCutOff()) << text;
        EXPECT_TRUE(inflated(field.globalBounds(), 6).contains(ink)) << text;
        EXPECT_NEAR(ink.center().x, field.globalBounds().center().x, 3) << text;
    }
}

TEST_F(Pixels, ATextThatJoinsAPageAfterAFrameOfSeveralTexturesShowsInItsPlaceAndNowhereElse) {
    // The frame leaves the page of texts bound first and the picture after it, whose unit GL then has active.
    const TextStyle style{.font = std::string(platform::face::BOLD), .size = 22, .color = WHITE};
    scene.add<TextField>(Size{200, 40}, "Help", style).setPosition(50, 50);
    auto& picture = scene.add<Image>(painted(400, [](int, int) { return GREEN; }));
    picture.setPosition(300, 100);
    picture.setSize(200, 200);
    shoot();
    ASSERT_FALSE(inkIn({50, 50, 200, 40}).isEmpty());
    // The lower part must be empty now, so that ink found there later can only come from the
    // joining text.
    ASSERT_EQ(inkIn({0, 350, 800, 250}), Rect{});

    auto& joining = scene.add<TextField>(Size{400, 40}, "Challenge your friends", style);
    joining.setPosition(50, 400);
    shoot();
    EXPECT_TRUE(inflated(joining.globalBounds(), 6).contains(inkIn({0, 350, 800, 250})));
    // An empty box could pass the check above; the width shows that the text was drawn.
    EXPECT_GT(inkIn({0, 350, 800, 250}).width, 100);
    // GL uploads into the texture bound to the active unit. New glyphs sent there without binding
    // their page first would land in the picture, so each of its pixels is checked.
    for (int y = 100; y < 300; ++y) {
        for (int x = 300; x < 500; ++x) ASSERT_EQ(at(x, y), GREEN) << x << ", " << y;
    }
}

}  // namespace
}  // namespace engine
