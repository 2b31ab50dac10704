#pragma once

#include <functional>
#include <string>

#include "engine/TextureAtlas.h"
#include "platform/Handle.h"

namespace game {

/// The board skins, through the content cache. Each is loaded once and kept for the run.
class BackgammonLoader {
public:
    static constexpr const char* DEFAULT_SKIN = "Default";

    BackgammonLoader() = delete;

    /// `name` is a board item's `atlas`. `done` runs once: before this returns when the skin is there already.
    /// A skin that can't be had is replaced by "Default", and the player is told by a toast; `done` gets null
    /// only when that fails too.
    static platform::Handle load(const std::string& name, std::function<void(const engine::TextureAtlas*)> done);
};

}  // namespace game
