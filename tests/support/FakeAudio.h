#pragma once

#include <set>
#include <vector>

#include "platform/Audio.h"

namespace support {

class FakeAudio final : public platform::Audio {
public:
    void load(const std::string& name, platform::Bytes) override { loaded.insert(name); }
    void play(const std::string& name) override { played.push_back(name); }

    std::set<std::string> loaded;
    /// Every effect asked for, loaded or not.
    std::vector<std::string> played;
};

}  // namespace support
