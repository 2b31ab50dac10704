/*
 * Shows progress by clipping the fill image over a track, and moves the checkers from a per-frame
 * callback. The callback's handle is held only while the animation runs on the stage: leaving the
 * stage drops it, and setRunning(true) must then be called again to resume the motion.
 */
#include "game/display/LoadingAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Timers.h"

namespace game {
namespace {

constexpr int CHECKERS = 5;
constexpr float CHECKER_STEP = 46;
constexpr float HOP_HEIGHT = 14;
constexpr platform::Milliseconds WAVE_TIME = 1400;

}  // namespace

LoadingAnimation::LoadingAnimation(const engine::TextureAtlas& atlas)
    : Node("LoadingAnimation"), _fill(add<engine::Image>(atlas.texture("Loading_Fill"))) {
    // The member initializer has already added the fill, so the track goes in at index 0 to lie
    // behind it.
    addChildAt(std::make_shared<engine::Image>(atlas.texture("Loading_Track")), 0);
    const engine::Size bar = _fill.size();
    for (int index = 0; index < CHECKERS; ++index) {
        auto& checker = add<engine::Image>(atlas.texture(index % 2 ? "Loading_Checker_Dark" : "Loading_Checker_Light"));
        checker.setPivot(checker.width() / 2, 0);
        // Five checkers get offsets of -92, -46, 0, 46 and 92 from the bar's middle.
        checker.setPosition(bar.width / 2 + CHECKER_STEP * static_cast<float>(index - CHECKERS / 2), restingY());
        _checkers.push_back(&checker);
    }
    setProgress(0);
    hold(onRemovedFromStage([this] { _ticker.reset(); }));
}

void LoadingAnimation::setProgress(float share) {
    _progress = std::clamp(share, 0.0F, 1.0F);
    _fill.setClip(engine::Rect{0, 0, _fill.size().width * _progress, _fill.size().height});
}

void LoadingAnimation::setRunning(bool running) {
    setVisible(running);
    _ticker =
        running && isOnStage() ? engine::eachFrame([this](platform::Milliseconds) { hop(); }) : platform::Handle();
}

float LoadingAnimation::restingY() const {
    return _fill.size().height + HOP_HEIGHT + 8;
}

void LoadingAnimation::hop() {
    float angle = 2 * engine::PI * static_cast<float>(std::fmod(engine::now(), WAVE_TIME) / WAVE_TIME);
    for (engine::Image* checker : _checkers) {
        // The negative half of the sine is cut to 0, so a checker rests for 700 of the 1400 ms.
        // Each one trails its neighbour by a tenth of the wave, 140 ms.
        checker->setY(restingY() - HOP_HEIGHT * std::max(std::sin(angle), 0.0F));
        angle -= engine::PI / CHECKERS;
    }
}

}  // namespace game
