/*
 * Sends pointer and wheel events to a scroll view and checks where its content comes to rest. Each
 * case advances the fixture's clock between events, because the time a finger takes or rests
 * decides whether it flings, and again afterwards so that movement can end before the position is
 * read. The first cases share a fixture whose rows are 1000 high in a view of 300, which leaves
 * 700 to scroll; the later ones build their own view for custom resting places and for sideways
 * scrolling.
 */
#include "engine/ScrollView.h"

#include <cmath>

#include "EngineFixture.h"

namespace engine {
namespace {

/// Ten rows of 100 in a view 300 high.
class Scrolling : public EngineTest {
protected:
    Scrolling() {
        for (int i = 0; i < 10; ++i) {
            const auto row = std::make_shared<Quad>(200.0F, 100.0F);
            row->hold(row->onTap([this] { ++taps; }));
            view.append(row);
        }
    }

    /// Moves the finger in ten steps of `pace`, and lifts it at once.
    void swipe(float from, float to, Milliseconds pace) {
        // No time passes between the last move and the lift, so the finger leaves at speed: 100
        // units at a pace of 10 make 1 unit per millisecond.
        world.pointer(Phase::DOWN, 50, from);
        for (float step = 1; step <= 10; ++step) {
            world.advance(pace);
            world.pointer(Phase::MOVE, 50, from + (to - from) * step / 10);
        }
        world.pointer(Phase::UP, 50, to);
        world.advance(2000);
    }

    float position() const { return view.scrollPosition().y; }

    ScrollView& view = scene.add<ScrollView>(Size{200, 300}, ScrollDirection::VERTICAL);
    int taps = 0;
};

TEST_F(Scrolling, AShakyTapReachesItsRowAndADragDoesNot) {
    // Five units of travel still count as a tap and scroll nothing.
    swipe(100, 95, 16);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(position(), 0);

    world.pointer(Phase::DOWN, 50, 250);
    world.pointer(Phase::MOVE, 90, 100);
    EXPECT_EQ(view.scrollPosition(), (Point{0, 150}));
    world.advance(300);
    world.pointer(Phase::UP, 90, 100);
    world.advance(1000);
    EXPECT_EQ(position(), 150) << "a finger that rested flings nothing";
    // The drag alone reaches 150 + 100 = 250, so a position above 300 needs a fling on top.
    swipe(250, 150, 16);
    EXPECT_GT(position(), 300);
    EXPECT_EQ(taps, 1);
}

TEST_F(Scrolling, TheEndsHoldForDragsWheelCallsAndShrinkingContent) {
    swipe(50, 290, 16);
    EXPECT_EQ(position(), 0);
    // The second turn comes before any time has passed, yet both count: 60 for each.
    world.wheel(50, 50, 1);
    world.wheel(50, 50, 1);
    world.advance(500);
    EXPECT_EQ(position(), 120);
    // The target is clamped to 1000 - 300 = 700, and a vertical view ignores the 50 sideways.
    view.scrollTo({50, 5000}, 400);
    world.advance(500);
    EXPECT_EQ(view.scrollPosition(), (Point{0, 700}));

    // Nine rows leave 900 - 300 = 600 to scroll, and the position has to follow without new input.
    view.content().children().back()->removeFromParent();
    world.advance(20);
    EXPECT_EQ(position(), 600);
}

TEST_F(Scrolling, PagesSnapAndTheShortLastOneCanBeReached) {
    view.setSnapToPages(true);
    ASSERT_EQ(view.pageCount(), 4);
    // Too slow and too short to turn the page: 50 units in 900 ms.
    swipe(250, 200, 90);
    EXPECT_EQ(position(), 0);
    for (const float expected : {300.0F, 600.0F, 700.0F, 700.0F}) {
        swipe(250, 150, 10);
        EXPECT_EQ(position(), expected);
    }
    EXPECT_EQ(view.currentPage(), 3);
    // The last page rests at 700, no multiple of 300, so a tap must not make it snap to 600.
    world.tap(50, 50);
    world.advance(500);
    EXPECT_EQ(position(), 700);
}

/// Comes to rest only where one of its rows of 100 begins.
class Rows final : public ScrollView {
public:
    Rows() : ScrollView(Size{200, 300}, ScrollDirection::VERTICAL) {
        for (int i = 0; i < 10; ++i) append(std::make_shared<Quad>(200.0F, 100.0F));
    }

protected:
    // The sign of `way` picks the row ahead or behind, and 0 the nearest: 160 gives 200, while 306
    // going forward gives 400. A position already on a row stays there whatever the direction.
    Point restingPlaceNear(Point position, int way) const override {
        const float rows = position.y / 100;
        return {0, 100 * (way > 0 ? std::ceil(rows) : way < 0 ? std::floor(rows) : std::round(rows))};
    }
};

using RestingPlaces = EngineTest;

TEST_F(RestingPlaces, DragsFlingsAndTheWheelEndOnOneWhileScrollToGoesWhereItIsTold) {
    auto& rows = scene.add<Rows>();
    const auto position = [&rows] { return rows.scrollPosition().y; };
    world.pointer(Phase::DOWN, 50, 250);
    world.pointer(Phase::MOVE, 50, 90);
    world.advance(300);
    world.pointer(Phase::UP, 50, 90);
    world.advance(1000);
    EXPECT_EQ(position(), 200) << "a finger that rested at 160 leaves the nearest row";

    world.pointer(Phase::DOWN, 50, 250);
    for (float y = 240; y >= 150; y -= 10) {
        world.advance(10);
        world.pointer(Phase::MOVE, 50, y);
    }
    world.pointer(Phase::UP, 50, 150);
    world.advance(1000);
    EXPECT_GT(position(), 300);
    EXPECT_EQ(std::fmod(position(), 100.0F), 0) << "a fling goes on to a row";

    // A small turn goes on to the next row, and a turn back to the row before; one that aims just past a row stops
    // there; quick small ones add up first.
    rows.scrollTo({0, 300});
    // At 60 for a whole turn this aims at 306, which goes forward to 400; the turn back aims at
    // 394 and goes to 300.
    world.wheel(50, 50, 0.1F);
    world.advance(1000);
    EXPECT_EQ(position(), 400);
    world.wheel(50, 50, -0.1F);
    world.advance(1000);
    EXPECT_EQ(position(), 300);
    // Aims at 300 + 105 = 405, where rounding forward alone would give 500.
    world.wheel(50, 50, 1.75F);
    world.advance(1000);
    EXPECT_EQ(position(), 400);
    // Each turn adds 36 before the last one has settled: 400 + 180 = 580, which ends at 600.
    for (int turn = 0; turn < 5; ++turn) {
        world.wheel(50, 50, 0.6F);
        world.advance(20);
    }
    world.advance(1000);
    EXPECT_EQ(position(), 600);

    rows.scrollTo({0, 250}, 200);
    world.advance(1000);
    EXPECT_EQ(position(), 250);
}

using ScrollingSideways = EngineTest;

TEST_F(ScrollingSideways, ARowMovesAndSnapsAlongItsOwnAxisAlone) {
    auto& row = scene.add<ScrollView>(Size{300, 100}, ScrollDirection::HORIZONTAL);
    // Ten items and nine gaps of 10 make 1090, less the view's 300.
    for (int i = 0; i < 10; ++i) row.append(std::make_shared<Quad>(100.0F, 100.0F), 10);
    EXPECT_EQ(row.maxScroll(), (Point{790, 0}));

    world.pointer(Phase::DOWN, 250, 50);
    // Moving only across the axis scrolls nothing; the next move goes 100 along it.
    world.pointer(Phase::MOVE, 250, 10);
    world.pointer(Phase::MOVE, 150, 90);
    world.advance(200);
    world.pointer(Phase::UP, 150, 90);
    EXPECT_EQ(row.scrollPosition(), (Point{100, 0}));
    world.wheel(50, 50, -5);
    world.advance(500);
    EXPECT_EQ(row.scrollPosition(), (Point{0, 0}));

    row.setSnapToPages(true);
    // A page is as wide as the view, whatever the items and gaps, and the last one stops at the
    // end, 790.
    for (const float expected : {300.0F, 600.0F, 790.0F}) {
        world.pointer(Phase::DOWN, 250, 50);
        for (float x = 240; x >= 150; x -= 10) {
            world.advance(10);
            world.pointer(Phase::MOVE, x, 50);
        }
        world.pointer(Phase::UP, 150, 50);
        world.advance(500);
        EXPECT_EQ(row.scrollPosition(), (Point{expected, 0}));
    }
}

}  // namespace
}  // namespace engine
