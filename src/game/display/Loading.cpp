/*
 * Shows a ring of images that fade out one after another and then return in the same order. A
 * timer drives `step` while the node is on the stage; removal stops it and restores the starting
 * state, so the next showing begins afresh.
 */
#include "game/display/Loading.h"

#include <cmath>

#include "engine/Timers.h"
#include "game/app/Assets.h"
#include "game/app/Config.h"

namespace game {
namespace {

constexpr platform::Milliseconds STEP_TIME = 1000.0 / 30;

}  // namespace

Loading::Loading() : Node("Loading") {
    addVeil();

    const engine::Point middle{Config::stageWidth() / 2, Config::stageHeight() / 2};
    const float radius = Config::stageWidth() / 10;
    const auto count = static_cast<float>(_ring.size());
    float place = 0;
    for (engine::Image*& image : _ring) {
        const float angle = 2 * engine::PI * place / count;
        image = &addChild(Assets::getTextureImage("Loading"));
        image->centerPivot();
        image->setPosition(middle + engine::Point{std::cos(angle), std::sin(angle)} * radius);
        // `place` grows before the division, so sizes run from 1 / `count` up to full size, while
        // the angle above still used the old value.
        image->setScale(++place / count);
    }

    hold(onAddedToStage([this] { _timer = engine::every(STEP_TIME, [this] { step(); }); }));
    hold(onRemovedFromStage([this] { rewind(); }));
}

void Loading::addVeil() {
    const engine::Texture tile = Assets::getTexture("Loading_Background");
    if (!tile) return;
    // Fits the tile to the stage's height; the loop then repeats it across the width.
    const float scale = Config::stageHeight() / tile.height();
    for (float x = 0; x < Config::stageWidth(); x += tile.width() * scale) {
        auto& image = add<engine::Image>(tile);
        image.setScale(scale);
        image.setX(x);
    }
}

void Loading::step() {
    engine::Image& image = *_ring[_currentIndex];
    image.setAlpha(image.alpha() + (_filling ? 0.5F : -0.5F));
    // An image takes two steps, 1 to 0.5 to 0 or back. At 0.5 the index stays put.
    if (image.alpha() > 0 && image.alpha() < 1) return;
    _currentIndex = (_currentIndex + 1) % _ring.size();
    // A full round is done, so the next one runs the other way.
    if (_currentIndex == 0) _filling = !_filling;
}

void Loading::rewind() {
    _timer.reset();
    _currentIndex = 0;
    // Has to agree with the full alpha set below: the first step must fade out.
    _filling = false;
    for (engine::Image* image : _ring) image->setAlpha(1);
}

}  // namespace game
