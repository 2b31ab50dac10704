#include "game/piece/DiceImage.h"

#include <algorithm>

#include "engine/TextureAtlas.h"
#include "engine/Timers.h"
#include "game/app/Assets.h"
#include "game/piece/BoardTypes.h"

namespace game {
namespace {

constexpr double FRAMES_PER_SECOND = 30;
/// More than the rest of any roll, so that a long stall is not replayed frame by frame.
constexpr double MAX_FRAMES_BEHIND = 40;

// The frames of the atlas "Dice", after the six resting faces.
constexpr int spinFrameStart = 6;
constexpr int spinFrameCount = 14;
constexpr int rollingFromNumberStart = 20;
constexpr int rollingFromNumberAnimationCount = 6;
constexpr int rollingToNumberStart = 56;
constexpr int rollingToNumberAnimationCount = 13;

/// The frames of one phase. Those that depend on a face hold one run for each, from 6 down to 1.
struct Run {
    int start;
    int length;
    bool perFace;
};

/// In the order of the phases.
constexpr Run RUNS[] = {{0, 1, true},
                        {rollingFromNumberStart, rollingFromNumberAnimationCount, true},
                        {spinFrameStart, spinFrameCount, false},
                        {rollingToNumberStart, rollingToNumberAnimationCount, true}};

}  // namespace

DiceImage::DiceImage(engine::Point corner, bool opponent)
    : Node("Die"), _clip(add<engine::MovieClip>(Assets::getAtlas("Dice").textures("Dice"))), _opponent(opponent) {
    setPosition(corner);
    _clip.setPosition(_clip.size().width / 2, _clip.size().height / 2);
    hide();
}

void DiceImage::roll() {
    setVisible(true);
    _valueKnown = false;
    _partOfFrame = 0;
    enter(Phase::LEAVING);
    _ticker = engine::eachFrame([this](engine::Milliseconds elapsed) { advance(elapsed); });
}

void DiceImage::setDice(int value) {
    if (!isDieValue(value)) return;
    setVisible(true);
    if (_opponent) roll();
    _value = value;
    _valueKnown = true;
    if (_phase == Phase::RESTING) enter(Phase::RESTING);
}

void DiceImage::hide() {
    setVisible(false);
    enter(Phase::RESTING);
}

void DiceImage::advance(engine::Milliseconds elapsed) {
    _partOfFrame = std::min(_partOfFrame + elapsed * FRAMES_PER_SECOND / 1000, MAX_FRAMES_BEHIND);
    for (; _partOfFrame >= 1 && _phase != Phase::RESTING; _partOfFrame -= 1) nextFrame();
}

void DiceImage::nextFrame() {
    if (_framesLeft > 0) {
        --_framesLeft;
        _clip.setCurrentFrame(_clip.currentFrame() + 1);
    } else if (_phase == Phase::LANDING) {
        enter(Phase::RESTING);
    } else {
        enter(_phase == Phase::SPINNING && _valueKnown ? Phase::LANDING : Phase::SPINNING);
    }
}

void DiceImage::enter(Phase phase) {
    const Run& run = RUNS[static_cast<int>(phase)];
    _phase = phase;
    _framesLeft = run.length - 1;
    _clip.setCurrentFrame(static_cast<std::size_t>(run.start + (run.perFace ? (6 - _value) * run.length : 0)));
    if (phase == Phase::RESTING) _ticker.reset();
}

}  // namespace game
