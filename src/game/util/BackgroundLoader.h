#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Image.h"

namespace game {

/// The full-screen background pictures, through the content cache.
class BackgroundLoader {
public:
    BackgroundLoader() = delete;

    /// `name` is a background item's `fullImage`. `done` runs later, once, with a new image; when the picture
    /// can't be had it gets null, and the player is told by a toast. See `Library::coverStage`.
    static platform::Handle load(const std::string& name, std::function<void(std::shared_ptr<engine::Image>)> done);
};

}  // namespace game
