/*
 * Checks timers, tweens and easing curves against a fake clock that moves only when a case says
 * so. The returned handles keep timers and tweens going, so the cases hold them in named variables
 * and reset them to stop the work early. Where nothing is left to do, the window must ask for no
 * further frame.
 */
#include "EngineFixture.h"
#include "engine/Timers.h"
#include "engine/Tween.h"

namespace engine {
namespace {

using Time = EngineTest;

TEST_F(Time, TimersRunInTheOrderTheyAreDueUntilTheirHandlesGo) {
    std::string order;
    Handle doomed = after(300, [&] { order += "x"; });
    const Handle late = after(200, [&] { order += "b"; });
    const Handle faulty = after(150, [] { throw std::runtime_error("faulty"); });
    // Runs first, though it was created last. It drops the timer due at 300 before that one's turn
    // and replaces its own handle while running, after which its remaining lines must still work.
    // The new timer with no delay does not overtake the one due at 200.
    Handle early = after(100, [&] {
        doomed.reset();
        early = after(0, [&] { order += "c"; });
        order += "a";
    });
    world.clock().moveTo(400);  // One late frame finds them all due.
    world.advance(100);

    EXPECT_EQ(order, "abc");
    // The exception was collected and did not keep the later timers from running.
    EXPECT_EQ(std::exchange(faults, {}).size(), 1U);
    EXPECT_EQ(world.window().nextFrame(), support::FakeClock::NEVER) << "the loop sleeps";
}

TEST_F(Time, ARepeatingTimerKeepsItsRhythmWhileStoppedAndSkipsWhatItMissed) {
    int ticks = 0;
    int frames = 0;
    const Handle timer = every(1000, [&] { ++ticks; });
    const Handle ticker = eachFrame([&](Milliseconds) { ++frames; });
    // Stopping the engine halts the frame callbacks but not the timers.
    engine.stop();
    world.advance(60'000);
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(frames, 0);

    // Jumps over 60 seconds in one go; all the missed ticks together count as one, so 60 becomes
    // 61.
    world.clock().moveTo(120'000);
    engine.start();
    world.advance(500);
    EXPECT_EQ(ticks, 61);
    EXPECT_GT(frames, 0);
}

TEST_F(Time, ATweenStartsFromWhereTheNodeStandsAfterItsDelayAndLandsExactly) {
    Node& node = scene.add();
    int completed = 0;
    const Handle moving = tween(node, 1000, {.x = 300.3F, .delay = 500, .onComplete = [&] { ++completed; }});
    const int frames = world.window().frames;
    world.advance(400);
    EXPECT_LE(world.window().frames - frames, 1) << "the delay keeps the loop asleep";
    // Moved during the delay, so the tween has to read its start when it begins, not when it is
    // created.
    node.setPosition(100, 7);
    // Now 500 of its 1000 ms have run: halfway from 100 to 300.3 is about 200.
    world.advance(600);
    EXPECT_NEAR(node.x(), 200, 4);

    world.advance(2000);
    EXPECT_EQ(node.position(), (Point{300.3F, 7}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Time, ATweenEndsSilentlyWithItsNodeOrItsHandle) {
    const auto unexpected = [] { ADD_FAILURE() << "completed"; };
    Node& node = scene.add();
    const Handle orphan = tween(node, 100, {.alpha = 0, .onComplete = unexpected});
    // The handle is still held, so only the loss of the node can end this tween.
    node.removeFromParent();
    Node& other = scene.add();
    Handle waiting = tween(other, 100, {.x = 5, .delay = 200, .onComplete = unexpected});
    world.advance(100);
    // Reset at 100, still within the delay of 200, so the other node never moves.
    waiting.reset();
    Handle dropped;
    // Drops its own handle from inside its step, which must also hold back the completion.
    dropped = animate(
        0, Easing::LINEAR, [&](float) { dropped.reset(); }, unexpected);
    world.advance(500);

    EXPECT_EQ(other.x(), 0);
    EXPECT_EQ(world.window().nextFrame(), support::FakeClock::NEVER);
}

TEST(Easings, RunFromZeroToOneWithoutAJump) {
    for (const Easing easing : {Easing::IN, Easing::OUT, Easing::IN_OUT, Easing::BACK_OUT, Easing::BOUNCE_OUT}) {
        EXPECT_NEAR(ease(easing, 0), 0, 1e-6) << static_cast<int>(easing);
        EXPECT_NEAR(ease(easing, 1), 1, 1e-6) << static_cast<int>(easing);
        // A limit of 0.006 for a step of 0.001 allows a slope of 6. The usual bounce curve comes
        // close, with 5.5 just before it first lands.
        for (int step = 0; step < 1000; ++step) {
            const float t = static_cast<float>(step) / 1000;
            ASSERT_NEAR(ease(easing, t), ease(easing, t + 0.001F), 0.006) << static_cast<int>(easing) << " at " << t;
        }
    }
    // On the second arc of the usual curve: 7.5625 * (0.5 - 1.5 / 2.75)² + 0.75.
    EXPECT_FLOAT_EQ(ease(Easing::BOUNCE_OUT, 0.5F), 0.765625F);
}

}  // namespace
}  // namespace engine
