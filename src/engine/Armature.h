#pragma once

#include "engine/Node.h"
#include "engine/Skeleton.h"

namespace engine {

/// An animated figure, made by `Skeleton::buildArmature`. Its bounds are its nominal box, centred on its origin.
/// It advances on the engine's clock whenever it is in sight.
class Armature : public Node {
public:
    explicit Armature(std::shared_ptr<const Rig> rig);

    /// Both start the animation from its beginning. They return false, changing nothing, for an unknown name.
    bool loop(std::string_view animation);
    bool playOnce(std::string_view animation, std::function<void()> onComplete = {});
    /// The animation started last, or "".
    std::string_view animation() const;

protected:
    Rect contentBounds() const override;
    void paint(Painter& painter) override;

private:
    struct Joint {
        Matrix transform;
        float alpha = 1;
    };

    bool start(std::string_view animation, bool looping, std::function<void()> onComplete);
    void advance();
    void poseJoints();

    std::shared_ptr<const Rig> _rig;
    const Rig::Animation* _animation = nullptr;
    float _seconds = 0;
    Milliseconds _advancedAt = 0;
    bool _looping = false;
    bool _seen = false;  ///< Painted since the last step.
    std::vector<Joint> _joints;
    std::function<void()> _onComplete;
    Handle _ticker;
};

}  // namespace engine
