#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace game {

/// An advert's picture with a close button, on a ground that covers the viewport and takes every touch.
class AdvertOverlay : public engine::Node {
public:
    /// Each runs as a touch begins.
    struct Actions {
        std::function<void()> click;
        std::function<void()> close;
    };

    AdvertOverlay(const engine::Texture& picture, Actions actions);

private:
    void tile(engine::Size area);
};

}  // namespace game
