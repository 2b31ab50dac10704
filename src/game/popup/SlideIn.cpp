/*
 * Slides a panel in from beyond the right edge and out again, and finds it a height clear of the
 * other sliding panels. `enter` picks the place once, from where the others stand at that moment.
 * `_slide` holds the current movement, so a new one takes over from the old.
 */
#include "game/popup/SlideIn.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Tween.h"
#include "game/app/Config.h"
#include "game/app/Game.h"
#include "game/popup/PopupClass.h"

namespace game {
namespace {

constexpr platform::Milliseconds SLIDE_TIME = 2000;

/// A stretch of the stage's height, measured from one edge.
struct Stretch {
    float from = 0;
    float length = 0;
};

/// Turns a distance from the top into one from `edge`, and back.
float mirrored(SlideIn::Edge edge, float distance, float length) {
    // On a stage 800 high, a panel 100 long and 50 from the top is 800 - 50 - 100 = 650 from the
    // bottom; the same sum turns 650 back into 50.
    return edge == SlideIn::Edge::TOP ? distance : Config::stageHeight() - distance - length;
}

}  // namespace

void SlideIn::enter(Edge edge) {
    if (std::exchange(_in, true)) return;
    const engine::Rect frame = _panel.frame();
    // `freeTop` gives the top of the frame, while the position is the panel's origin, hence the
    // subtraction.
    _panel.setPosition(outsideX(), freeTop(edge) - frame.y);
    _slide =
        engine::tween(_panel, SLIDE_TIME, {.x = outsideX() - frame.width + _overhang, .easing = engine::Easing::IN});
}

void SlideIn::leave(std::function<void()> gone) {
    // Cleared before the slide ends, so an `enter` meanwhile is not ignored.
    _in = false;
    _slide = engine::tween(_panel, SLIDE_TIME,
                           {.x = outsideX(), .easing = engine::Easing::OUT, .onComplete = std::move(gone)});
}

void SlideIn::stop() {
    _in = false;
    _slide.reset();
}

float SlideIn::freeTop(Edge edge) const {
    std::vector<Stretch> taken;
    for (const auto& node : root().popupLayer().children()) {
        const auto* other = dynamic_cast<const PopupClass*>(node.get());
        if (!other || !slidesIn(other->type()) || other->type() == _panel.type()) continue;
        const engine::Rect frame = other->frame();
        taken.push_back({mirrored(edge, other->y() + frame.y, frame.height), frame.height});
    }
    std::sort(taken.begin(), taken.end(), [](const Stretch& a, const Stretch& b) { return a.from < b.from; });

    const float height = _panel.frame().height;
    float distance = 0;
    // One pass is enough because the stretches are sorted. For a height of 80 with 0-100 and
    // 150-250 taken, the distance goes from 0 to 100; the gap of 50 is too small, so it moves on
    // to 250.
    for (const Stretch& other : taken) {
        if (other.from < distance + height) distance = std::max(distance, other.from + other.length);
    }
    // On a crowded stage, being in view matters more than standing clear.
    return mirrored(edge, std::min(distance, Config::stageHeight() - height), height);
}

float SlideIn::outsideX() const {
    return Config::stageWidth() - _panel.frame().x;
}

}  // namespace game
