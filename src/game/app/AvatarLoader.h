#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/MovieClip.h"

namespace game {

/// Frame animations, through the content cache. Each atlas is loaded once and kept for the run.
class AvatarLoader {
public:
    AvatarLoader() = delete;

    /// `path` has no extension. `done` gets a new, playing clip of the frames whose names begin with `prefix`,
    /// or null when there are none to be had. It runs before this returns when the atlas is there already.
    static platform::Handle getAvatar(const std::string& path, std::string prefix,
                                      std::function<void(std::shared_ptr<engine::MovieClip>)> done);
};

}  // namespace game
