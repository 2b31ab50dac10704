/*
 * Checks how pointer events find their node and travel through the tree, and what happens when
 * handlers change that tree or throw. Most cases build a few overlapping boxes, send events at
 * chosen points and compare either the node hit or the list of phases each box heard. The later
 * ones remove nodes from within their own callbacks, so they also pin down how long a node has to
 * live and which signals it may still send.
 */
#include "EngineFixture.h"
#include "engine/Timers.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Touches : public EngineTest {
protected:
    // Adds a box that notes each touch it hears under its name. The order of `heard` across boxes
    // shows the bubbling, from the inner node to the outer.
    Quad& recorded(Node& parent, const std::string& name, const Rect& box) {
        Quad& quad = quadIn(parent, box);
        quad.hold(quad.onTouch([this, name](const Touch& touch) {
            // Indexed by the value of the phase, so the words have to stay in the order of that
            // enumeration.
            constexpr const char* PHASES[] = {"hover", "left", "began", "moved", "ended", "cancelled"};
            heard.push_back(name + " " + PHASES[static_cast<int>(touch.phase)]);
        }));
        return quad;
    }

    std::vector<std::string> heard;
};

TEST_F(Touches, HitTestingFollowsTransformsClipsAndFlags) {
    // Two pixels to a unit, starting at x = 100: the pixel (280, 380) is the point (90, 190).
    engine.setViewport({100, 0, 600, 600}, {300, 300});
    Quad& floor = quadIn(scene, {0, 0, 400, 300});
    Node& group = scene.add();
    Quad& bar = quadIn(group, {100, 100, 100, 20});
    // Turns about its corner at (100, 100), so it now covers x from 80 to 100 and y from 100 to
    // 200. The point (140, 110), inside it before, belongs to the floor.
    bar.setRotation(PI / 2);

    EXPECT_EQ(engine.hitTest({280, 380}), &bar);
    EXPECT_EQ(engine.hitTest({380, 220}), &floor);
    // The floor is 400 wide and would reach this point at x = 325, but the viewport ends at 300.
    EXPECT_EQ(engine.hitTest({750, 10}), nullptr) << "outside the viewport";
    // Cuts the bar off at y = 150: (90, 190) falls through to the floor, while (90, 110) still
    // hits.
    group.setClip(Rect{0, 0, 300, 150});
    EXPECT_EQ(engine.hitTest({280, 380}), &floor);
    EXPECT_EQ(engine.hitTest({280, 220}), &bar);
    group.setTouchable(false);
    EXPECT_EQ(engine.hitTest({280, 220}), &floor);
    // A scale of 0 cannot be inverted, so even the corner onto which the floor shrinks must not
    // hit.
    floor.setScale(0);
    EXPECT_EQ(engine.hitTest({100, 0}), nullptr);
    // The overlay is not confined to the viewport, so a point beside it can hit.
    const Quad& above = quadIn(engine.overlay(), {0, 0, 800, 600});
    EXPECT_EQ(engine.hitTest({750, 10}), &above);
}

TEST_F(Touches, APivotStandsAtThePositionAndTheNodeScalesAndTurnsAboutIt) {
    Node& group = scene.add();
    group.setPosition(100, 50);
    Quad& button = quadIn(group, {200, 100, 80, 40});
    // The position keeps its value, but the box is now centred on it: the middle lies at (300,
    // 150) and the left edge at 300 - 40 = 260.
    button.centerPivot();
    EXPECT_EQ(button.position(), (Point{200, 100}));
    EXPECT_EQ(button.globalBounds(), (Rect{260, 130, 80, 40}));

    button.setScale(0.5F);
    EXPECT_EQ(button.globalBounds(), (Rect{280, 140, 40, 20}));
    button.setScale(1);
    button.setRotation(PI / 2);
    const Rect turned = button.globalBounds();
    EXPECT_NEAR(turned.x, 280, 1e-3);
    EXPECT_NEAR(turned.y, 110, 1e-3);
    EXPECT_NEAR(turned.width, 40, 1e-3);
    EXPECT_NEAR(turned.height, 80, 1e-3);
    // Above the upright box, which began at y = 130, but inside the turned one; the next point is
    // the reverse.
    EXPECT_EQ(engine.hitTest({300, 120}), &button);
    EXPECT_EQ(engine.hitTest({265, 150}), nullptr);
    const Point there = button.globalToLocal(button.localToGlobal({5, 7}));
    EXPECT_NEAR(there.x, 5, 1e-3);
    EXPECT_NEAR(there.y, 7, 1e-3);
}

TEST_F(Touches, EachFingerStaysWithItsNodeAndBubbles) {
    Node& panel = recorded(scene, "panel", {0, 0, 200, 200});
    recorded(panel, "button", {0, 0, 50, 50});
    recorded(scene, "other", {300, 0, 50, 50});

    world.pointer(Phase::DOWN, 10, 10, 1);
    world.pointer(Phase::DOWN, 310, 10, 2);
    // Finger 1 is now over the other box, yet its events still go to the button where it went
    // down.
    world.pointer(Phase::MOVE, 310, 20, 1);
    world.pointer(Phase::CANCEL, 310, 10, 2);
    world.pointer(Phase::UP, 310, 20, 1);

    EXPECT_THAT(heard, ElementsAre("button began", "panel began", "other began", "button moved", "panel moved",
                                   "other cancelled", "button ended", "panel ended"));
}

TEST_F(Touches, ANodePutOutOfReachWhilePressedIsCancelledNotTapped) {
    Node& panel = recorded(scene, "panel", {0, 0, 200, 200});
    Node& button = recorded(panel, "button", {0, 0, 50, 50});
    world.pointer(Phase::DOWN, 10, 10);
    // Only the button is out of reach. Its parent still gets the ordinary end of the same touch.
    button.setTouchable(false);
    world.pointer(Phase::UP, 10, 10);

    EXPECT_THAT(heard, ElementsAre("button began", "panel began", "button cancelled", "panel ended"));
}

TEST_F(Touches, HoverAndCursorFollowTheTreeUnderAStillMouse) {
    recorded(scene, "button", {0, 0, 50, 50}).setHandCursor(true);
    world.pointer(Phase::HOVER, 10, 10);
    EXPECT_TRUE(world.window().handCursor);

    // Lies on top of the button because it was added later. The mouse does not move, so the next
    // frame has to look again at what is under it.
    recorded(scene, "dialog", {0, 0, 200, 200});
    world.advance(20);
    EXPECT_FALSE(world.window().handCursor);
    world.pointer(Phase::LEAVE, 0, 0);
    EXPECT_THAT(heard, ElementsAre("button hover", "button left", "dialog hover", "dialog left"));
}

TEST_F(Touches, ANodeMayRemoveItselfInItsOwnHandlerOrTimer) {
    struct Dialog : Node {
        explicit Dialog(std::string& farewell) {
            // Reads the node's name after removing it, so the node has to stay alive until the
            // callback returns, though nothing in the tree holds it any more.
            const auto close = [this, &farewell] {
                removeFromParent();
                farewell += name();
            };
            setName("a name too long to be stored in the string itself;");
            // Both ways of closing are held by the node itself and go with it. The dialog closed
            // by the tap must not be closed again by its timer.
            hold(add<Quad>(50.0F, 50.0F).onTap(close));
            hold(after(100, close));
        }
    };
    std::string farewell;
    // Observes the node without keeping it alive.
    const auto tapped = scene.add<Dialog>(farewell).lifetime();
    world.tap(10, 10);
    EXPECT_TRUE(tapped.expired());
    const auto timedOut = scene.add<Dialog>(farewell).lifetime();
    world.advance(500);

    EXPECT_TRUE(timedOut.expired());
    // Each name ends in one semicolon, so two of them mean that each dialog closed exactly once.
    EXPECT_EQ(std::count(farewell.begin(), farewell.end(), ';'), 2);
}

TEST_F(Touches, AnExceptionEndsAtItsHandler) {
    Node& panel = recorded(scene, "panel", {0, 0, 200, 200});
    const Handle faulty = quadIn(panel, {0, 0, 50, 50}).onPress([] { throw std::runtime_error("faulty"); });
    world.tap(10, 10);

    // The panel still hears the touch that made its child's handler throw.
    EXPECT_THAT(heard, testing::IsSupersetOf({"panel began", "panel ended"}));
    EXPECT_THAT(std::exchange(faults, {}), ElementsAre("faulty"));
}

TEST_F(Touches, StageSignalsComeInPairsEvenIfAListenerChangesTheTree) {
    const auto group = std::make_shared<Node>();
    Node& first = group->add();
    Node& second = group->add();
    std::string events;
    // Takes the second node out while the group is being added. It must then report neither
    // arrival nor departure.
    const Handle remover = first.onAddedToStage([&] { second.removeFromParent(); });
    const Handle listeners[] = {
        first.onAddedToStage([&] { events += "+1"; }), first.onRemovedFromStage([&] { events += "-1"; }),
        second.onAddedToStage([&] { events += "+2"; }), second.onRemovedFromStage([&] { events += "-2"; })};

    scene.addChild(group);
    // Moves the group to another parent on the stage. It never leaves the stage, so no signal is
    // due.
    scene.add().addChild(group);
    // A node cannot become the child of its own descendant, since that would close a loop.
    EXPECT_THROW(first.addChild(group), std::logic_error);
    group->removeFromParent();
    EXPECT_EQ(events, "+1-1");
}

}  // namespace
}  // namespace engine
