/*
 * Plays keyframe animations on a tree of bones: the time gives each bone a pose, poses combine
 * from parent to child into joints, and the parts are drawn with the joints. Painting and the
 * timer keep each other going: paint() starts the ticker for an unfinished animation in sight, and
 * advance() moves the time on and invalidates the node. A step that finds no paint since the last
 * one drops the ticker, so an unseen figure stands still until it is painted again.
 */
#include "engine/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/Painter.h"
#include "engine/Timers.h"

namespace engine {
namespace {

/// Figures are small and move gently: thirty steps a second look the same as sixty, for half the frames.
constexpr Milliseconds STEP = 1000.0 / 30;

// Needs at least one key, in order of time. A time before the first key gives the first pose, one
// after the last key the last pose; a key without easing holds its pose until the next.
Pose poseAt(const std::vector<Rig::Key>& keys, float time) {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Rig::Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->pose;
    const Rig::Key& last = next[-1];
    if (next == keys.end() || !last.easing) return last.pose;

    // Keys at 0.5 and 1.5 give 0.25 at time 0.75, before easing. The divisor is above zero, since
    // next lies after `time` and last does not.
    const float progress = ease(*last.easing, (time - last.time) / (next->time - last.time));
    const auto mix = [&](float Pose::*field) {
        return last.pose.*field + (next->pose.*field - last.pose.*field) * progress;
    };
    return {mix(&Pose::x),      mix(&Pose::y),      mix(&Pose::rotation),
            mix(&Pose::scaleX), mix(&Pose::scaleY), mix(&Pose::alpha)};
}

}  // namespace

// One joint for each bone, at the same index. They are posed at once, so that a figure can be
// drawn before any animation starts.
Armature::Armature(std::shared_ptr<const Rig> rig) : _rig(std::move(rig)), _joints(_rig->bones.size()) {
    poseJoints();
}

bool Armature::loop(std::string_view animation) {
    return start(animation, true, {});
}

bool Armature::playOnce(std::string_view animation, std::function<void()> onComplete) {
    return start(animation, false, std::move(onComplete));
}

std::string_view Armature::animation() const {
    return _animation ? _animation->name : std::string_view();
}

bool Armature::start(std::string_view animation, bool looping, std::function<void()> onComplete) {
    const auto& all = _rig->animations;
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& each) { return each.name == animation; });
    if (found == all.end()) return false;
    // Points into the rig, which _rig keeps alive. An earlier animation's onComplete is replaced
    // below without being called.
    _animation = &*found;
    _seconds = 0;
    _looping = looping;
    _onComplete = std::move(onComplete);
    poseJoints();
    return true;
}

void Armature::advance() {
    if (!std::exchange(_seen, false)) return _ticker.reset();
    // Real time since the last step, so a late timer slows nothing down.
    _seconds += static_cast<float>(now() - std::exchange(_advancedAt, now())) / 1000;
    const bool finished = !_looping && _seconds >= _animation->duration;
    // Looping with a duration of 2, a time of 2.1 goes on at 0.1.
    _seconds = finished ? _animation->duration : std::fmod(_seconds, _animation->duration);
    poseJoints();
    if (!finished) return;
    // Emptied before the call, since the callback may start another animation with an onComplete
    // of its own.
    if (const auto onComplete = std::exchange(_onComplete, nullptr)) onComplete();
}

// Relies on the rig listing a parent before its children: each bone reads its parent's joint from
// this same pass. A bone without keys takes its rest pose.
void Armature::poseJoints() {
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        const Rig::Bone& bone = _rig->bones[i];
        const bool keyed = _animation && !_animation->tracks[i].empty();
        const Pose pose = keyed ? poseAt(_animation->tracks[i], _seconds) : bone.rest;
        const Joint parent = bone.parent ? _joints[*bone.parent] : Joint{};
        _joints[i] = {parent.transform * Matrix::placing({pose.x, pose.y}, {pose.scaleX, pose.scaleY}, pose.rotation),
                      parent.alpha * pose.alpha};
    }
    invalidate();
}

Rect Armature::contentBounds() const {
    return {-_rig->size.width / 2, -_rig->size.height / 2, _rig->size.width, _rig->size.height};
}

void Armature::paint(Painter& painter) {
    for (const Rig::Part& part : _rig->parts) {
        const Joint& joint = _joints[part.bone];
        if (joint.alpha <= 0) continue;
        painter.draw(part.texture, part.texture.size(), {.alpha = joint.alpha},
                     joint.transform * Matrix{.tx = part.position.x, .ty = part.position.y});
    }

    // As for a movie clip, being painted is what keeps the timer going.
    if (!_animation || _seconds >= _animation->duration || !painter.isInSight(contentBounds())) return;
    // playOnce() ends with the time at exactly the duration, so a finished figure does not get
    // here and its ticker lapses at the next step.
    _seen = true;
    if (_ticker) return;
    // The clock starts afresh with the ticker, so time spent out of sight is not counted.
    _advancedAt = now();
    _ticker = every(STEP, [this] { advance(); });
}

}  // namespace engine
