/*
 * An `Audio` that keeps its decoded effects in memory.
 */
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <optional>

#include "platform/Audio.h"
#include "platform/desktop/Owned.h"

namespace platform {

class SdlAudio final : public Audio {
public:
    ~SdlAudio() override;

    void load(const std::string& name, Bytes file) override;
    void play(const std::string& name) override;

private:
    /// Tried when the first effect is loaded.
    std::optional<bool> _open;
    // Set by the first effect that fails to decode, so that `faults()` hears of it once per
    // object.
    bool _toldUndecodable = false;
    // Owns the decoded sounds; an entry is null where decoding failed.
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> _effects;
};

}  // namespace platform
