/*
 * Checks how text is fitted into its box, when it is rasterised again, and how a text input is
 * edited. The fake rasteriser counts its drawings, so the cases change a node, let time pass and
 * compare that count, some also the number of frames drawn. The count has to be cleared before
 * each span that is measured.
 */
#include "EngineFixture.h"
#include "engine/TextField.h"
#include "engine/TextInput.h"
#include "engine/Tween.h"

namespace engine {
namespace {

using Text = EngineTest;

// The fake rasteriser's characters are half as wide as the size.
TEST_F(Text, WrapsThenShrinksThenIsCutOff) {
    // At size 20 ten characters are 100 wide, so a width of 80 shrinks them to 0.8. A width of 20
    // would need 0.2, but shrinking ends at 0.5 and the rest is cut off. A box of height 0 grows
    // with its text: three lines of 25 make 75.
    const struct {
        Size box;
        const char* text;
        float shrink;
        bool cutOff;
    } cases[] = {
        {{100, 20}, "0123456789", 1, false},   {{100, 50}, "0123456789 0123456789", 1, false},
        {{80, 20}, "0123456789", 0.8F, false}, {{80, 100}, "0123456789", 0.8F, false},  // Rather than split the word.
        {{20, 12}, "0123456789", 0.5F, true},  {{100, 0}, "0123456789 0123456789 0123456789", 1, false},
    };
    for (const auto& each : cases) {
        const TextField field(each.box, each.text, {.size = 20});
        EXPECT_NEAR(field.shrinkFactor(), each.shrink, 0.02) << each.text << " in " << each.box.width;
        EXPECT_EQ(field.isCutOff(), each.cutOff) << each.text << " in " << each.box.width;
        EXPECT_EQ(field.height(), each.box.height > 0 ? each.box.height : 75);
    }
}

TEST_F(Text, IsRasterisedForTheScaleAtWhichItRestsButNotForAPress) {
    Node& button = scene.add();
    auto& label = button.add<TextField>(Size{200, 40}, "Play", TextStyle{.size = 20});
    // The fractional position gives the check for whole vertex coordinates something to round.
    label.setPosition(10.3F, 10.6F);
    // Resets the counter as it reads it, so each expectation sees only its own span.
    const auto rastersAfter = [&](Milliseconds span) {
        world.advance(span);
        return std::exchange(world.fakeText().drawn, 0);
    };
    EXPECT_EQ(rastersAfter(100), 1);
    EXPECT_EQ(graphics.vertices().front().x, std::round(graphics.vertices().front().x));

    button.setScale(0.9F);
    EXPECT_EQ(rastersAfter(100), 0);
    button.setScale(1);
    // Setting the same text again costs nothing.
    label.setText("Play");
    EXPECT_EQ(rastersAfter(100), 0);
    // The span outlasts the tween, whose steps in between must not be rasterised: one drawing for
    // the final scale.
    const Handle growing = tween(button, 500, {.scale = 1.5F});
    EXPECT_EQ(rastersAfter(1000), 1);
    // The viewport now scales by 720 / 800 = 0.9. Unlike the same factor on a button, this calls
    // for a new raster.
    engine.setViewport({0, 0, 720, 540}, {800, 600});
    EXPECT_EQ(rastersAfter(100), 1);

    const int frames = graphics.framesDrawn();
    label.setText("Stop");
    EXPECT_EQ(rastersAfter(100), 1);
    EXPECT_EQ(graphics.framesDrawn(), frames + 1);
}

TEST_F(Text, ATextSetBeforeItsFaceArrivedIsMeasuredAndDrawnAgainInTheNextFrame) {
    scene.add<TextField>(Size{200, 40}, "Oyna", TextStyle{.size = 20});
    auto& hidden = scene.add<TextField>(Size{200, 40}, "Gizli", TextStyle{.size = 20});
    hidden.setVisible(false);
    world.advance(100);
    const int frames = graphics.framesDrawn();
    // Forgets the drawings made with the face used until now.
    world.fakeText().drawn = 0;

    world.fakeText().faceArrives();
    world.advance(100);
    EXPECT_EQ(world.fakeText().drawn, 1);
    EXPECT_EQ(graphics.framesDrawn(), frames + 1);
    world.advance(1000);
    EXPECT_EQ(world.fakeText().drawn, 1) << "once is enough";

    // The hidden field put off its new raster until it is shown.
    hidden.setVisible(true);
    world.advance(100);
    EXPECT_EQ(world.fakeText().drawn, 2);
}

TEST_F(Text, AnInputEditsByCharactersWithinItsLimitWhileItHasTheFocus) {
    using Key = support::FakePlatform::Key;
    auto& input = scene.add<TextInput>(Size{60, 30}, TextStyle{.size = 20, .hAlign = HAlign::LEFT});
    input.setText("Write here");
    input.setMaxLength(8);
    std::string sent;
    const Handle placeholder = input.onFocusIn([&] { input.setText(""); });
    const Handle sending = input.onSubmit([&] { sent = input.text(); });

    world.tap(10, 10);
    // These are three characters of two bytes each. Backspace takes a whole one, which leaves two,
    // and then only six of the ten digits fit the limit of eight.
    world.type("şяم");
    world.press(Key::BACKSPACE);
    world.type("0123456789");
    world.press(Key::ENTER);
    EXPECT_EQ(sent, "şя012345");
    // The caret is the input's last child. Eight characters are 80 wide in a box of 60, so without
    // scrolling it would lie outside.
    const Rect caret = input.children().back()->bounds();
    EXPECT_NEAR(caret.right(), 60, 0.1) << "the line scrolls to keep the caret in view";

    // A tap elsewhere takes the focus away, so the key no longer reaches the input.
    world.tap(300, 300);
    world.press(Key::BACKSPACE);
    EXPECT_EQ(input.text(), sent);
    input.focus();
    scene.setVisible(false);
    world.advance(200);
    EXPECT_FALSE(input.hasFocus());
}

}  // namespace
}  // namespace engine
