#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Armature.h"

namespace game {

/// Skeletal avatars, through the content cache. Each file is loaded once and kept for the run.
class DragonLoader {
public:
    DragonLoader() = delete;

    /// `name` is an avatar item's `dragon`, `armature` its `prefix`. `done` gets a new figure at rest, or null
    /// when it can't be had. It runs before this returns when the file is there already.
    static platform::Handle getDragon(const std::string& name, std::string armature,
                                      std::function<void(std::shared_ptr<engine::Armature>)> done);
};

}  // namespace game
