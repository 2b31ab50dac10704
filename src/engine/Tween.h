#pragma once

#include <functional>
#include <optional>

#include "platform/Handle.h"
#include "platform/Types.h"

namespace engine {

class Node;

enum class Easing {
    LINEAR,
    IN,
    OUT,
    IN_OUT,
    BACK_OUT,  ///< Overshoots a little and settles.
    BOUNCE_OUT,
};

/// How far along a motion is when the share `t` (0 to 1) of its time has passed.
float ease(Easing easing, float t);

/// Where a node is to go; what is left out is not touched.
struct Tween {
    std::optional<float> x{};
    std::optional<float> y{};
    std::optional<float> scale{};
    std::optional<float> scaleX{};
    std::optional<float> scaleY{};
    std::optional<float> rotation{};
    std::optional<float> alpha{};
    Easing easing = Easing::LINEAR;
    platform::Milliseconds delay = 0;
    std::function<void()> onComplete{};
};

/// Moves `node` from where it stands once the delay is over: `_slide = tween(*this, 500, {.x = 0})`.
/// Dropping the handle, or destroying the node, stops the tween where it is, without `onComplete`.
platform::Handle tween(Node& node, platform::Milliseconds duration, Tween to);

/// A tween of anything else: `step` gets the eased progress once a frame, and exactly 1 the last time.
platform::Handle animate(platform::Milliseconds duration, Easing easing, std::function<void(float progress)> step,
                         std::function<void()> onComplete = {});

}  // namespace engine
