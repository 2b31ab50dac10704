/*
 * Passes sound files and play requests, both keyed by name, to the `sounds` script service, and
 * keeps no sound state of its own.
 */
#pragma once

#include "platform/Audio.h"
#include "platform/web/Script.h"

namespace platform {

class BrowserAudio final : public Audio {
public:
    void load(const std::string& name, Bytes file) override { _sounds.call<void>("load", name, script::view(file)); }
    void play(const std::string& name) override { _sounds.call<void>("play", name); }

private:
    script::Value _sounds = script::service("sounds");
};

}  // namespace platform
