/*
 * Moves nodes and runs step callbacks over time through tickers of the current engine's scheduler.
 * On each tick the elapsed time is added up, `shareOf` turns it into a share of the duration,
 * `ease` bends that share, and the result places the node or goes to the callback. A ticker
 * answers false when it is done, and dropping the returned handle stops it earlier.
 */
#include "engine/Tween.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

float cube(float t) {
    return t * t * t;
}

/// A fall and three ever smaller hops, each an arc of the same parabola.
float bounceOut(float t) {
    constexpr float SPAN = 2.75F;
    const auto arc = [t](float middle, float height) { return (t * SPAN - middle) * (t * SPAN - middle) + 1 - height; };
    // Neighbouring arcs meet at 1: with x = t * 2.75, the second is 1 at x = 1 and x = 2 and dips
    // to 0.75 between them; the last reaches 1 at t = 1.
    if (t < 1 / SPAN) return arc(0, 1);
    if (t < 2 / SPAN) return arc(1.5F, 1.0F / 4);
    if (t < 2.5F / SPAN) return arc(2.25F, 1.0F / 16);
    return arc(2.625F, 1.0F / 64);
}

float backOut(float t) {
    constexpr float OVERSHOOT = 1.70158F;
    // Runs from 0 to 1 but passes the end on the way: t = 0.5 gives about 1.088.
    return 1 + (OVERSHOOT + 1) * cube(t - 1) + OVERSHOOT * (t - 1) * (t - 1);
}

float shareOf(Milliseconds time, Milliseconds duration) {
    // A duration of 0 gives 1 without dividing.
    return time < duration ? static_cast<float>(time / duration) : 1;
}

struct Placement {
    Point position;
    Point scale;
    float rotation = 0;
    float alpha = 1;
};

Placement placementOf(const Node& node) {
    return {node.position(), {node.scaleX(), node.scaleY()}, node.rotation(), node.alpha()};
}

void moveTowards(Node& node, const Placement& from, const Tween& to, float progress) {
    // A property without a goal is set to what it is now, not to its start, so something else may
    // move it meanwhile. From 10 to 30 at progress 0.25 gives 15.
    const auto mix = [progress](float start, std::optional<float> end, float present) {
        return end ? start * (1 - progress) + *end * progress : present;
    };
    node.setPosition(mix(from.position.x, to.x, node.x()), mix(from.position.y, to.y, node.y()));
    node.setScale(mix(from.scale.x, to.scaleX ? to.scaleX : to.scale, node.scaleX()),
                  mix(from.scale.y, to.scaleY ? to.scaleY : to.scale, node.scaleY()));
    node.setRotation(mix(from.rotation, to.rotation, node.rotation()));
    node.setAlpha(mix(from.alpha, to.alpha, node.alpha()));
}

}  // namespace

float ease(Easing easing, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (easing) {
        case Easing::LINEAR: break;
        case Easing::IN: return cube(t);
        case Easing::OUT: return 1 - cube(1 - t);
        case Easing::IN_OUT: return t * t * (3 - 2 * t);
        case Easing::BACK_OUT: return backOut(t);
        case Easing::BOUNCE_OUT: return bounceOut(t);
    }
    return t;
}

Handle tween(Node& node, Milliseconds duration, Tween to) {
    // `time` is how long the motion has been under way, short of its delay while negative.
    auto start = [&node, lifetime = node.lifetime(), duration, to = std::move(to)](Milliseconds time) mutable {
        return Engine::current().scheduler().addTicker([&node, lifetime = std::move(lifetime), duration, time,
                                                        from = std::optional<Placement>(),
                                                        to = std::move(to)](Milliseconds elapsed) mutable {
            // `node` is a bare reference, so nothing may touch it before this check.
            if (lifetime.expired()) return false;
            time += elapsed;
            if (time < 0) return true;
            // Taken at the first tick after the delay, so changes made while waiting count towards
            // the start.
            if (!from) from = placementOf(node);
            moveTowards(node, *from, to, ease(to.easing, shareOf(time, duration)));
            if (time < duration) return true;
            if (to.onComplete) to.onComplete();
            return false;
        });
    };
    const Milliseconds delay = to.delay;
    // A negative delay starts the motion part of the way in: -200 makes `time` begin at 200.
    if (delay <= 0) return start(-delay);

    // A delay needs no frames, which a ticker would ask for all along: a timer waits for its end, and the motion
    // goes on from there as if it had been ticking meanwhile.
    Scheduler& scheduler = Engine::current().scheduler();
    const Milliseconds due = scheduler.now() + delay;
    auto motion = std::make_shared<Handle>();
    // Due at 500 but run at 530, the timer starts the motion with 30 ms already behind it.
    auto wait =
        std::make_shared<Handle>(scheduler.addTimer(delay, false, [motion, due, start = std::move(start)]() mutable {
            *motion = start(Engine::current().scheduler().now() - due);
        }));
    // `motion` is empty until the timer has run, so the handle resets both to stop either stage.
    return Handle([wait, motion] {
        wait->reset();
        motion->reset();
    });
}

Handle animate(Milliseconds duration, Easing easing, std::function<void(float)> step,
               std::function<void()> onComplete) {
    // A step may drop the handle, and its owner with it: `onComplete` must not follow then.
    auto wanted = std::make_shared<bool>(true);
    auto ticker = std::make_shared<Handle>(Engine::current().scheduler().addTicker(
        [=, time = 0.0, step = std::move(step), onComplete = std::move(onComplete)](Milliseconds elapsed) mutable {
            time += elapsed;
            // The last step gets exactly 1, however late its frame comes.
            step(ease(easing, shareOf(time, duration)));
            if (time < duration) return true;
            if (*wanted && onComplete) onComplete();
            return false;
        }));
    return Handle([wanted, ticker] {
        *wanted = false;
        ticker->reset();
    });
}

}  // namespace engine
