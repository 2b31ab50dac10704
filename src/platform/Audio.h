#pragma once

#include <string>

#include "platform/Types.h"

namespace platform {

/// Short effects, mixed with one another and with the device's other sound. Without a sound device all is silent.
class Audio {
public:
    virtual ~Audio() = default;

    /// Takes an effect file in any format that both platforms decode: the game ships MP3.
    virtual void load(const std::string& name, Bytes file) = 0;
    /// Plays an effect once; an unknown name plays nothing.
    virtual void play(const std::string& name) = 0;
};

}  // namespace platform
