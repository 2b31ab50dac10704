#pragma once

#include <map>
#include <vector>

#include "platform/Storage.h"
#include "support/FakeClock.h"
#include "support/Files.h"

namespace support {

/// Serves the packed content tree.
class FakeBundle final : public platform::Bundle {
public:
    explicit FakeBundle(FakeClock& clock) : _clock(clock) {}

    platform::Handle read(const std::string& path, platform::ReadCallback done) override {
        reads.push_back(path);
        platform::Milliseconds time = 0;
        for (const auto& [part, delay] : _delays) {
            if (path.find(part) != std::string::npos) time = delay;
        }
        return _clock.after(time, [this, path, done = std::move(done)] {
            const auto replaced = files.find(path);
            done(replaced == files.end() ? contentFile(path) : replaced->second);
        });
    }
    platform::Handle watchDownload(std::function<void(float)> progress) override {
        auto reports = std::make_shared<std::vector<platform::Handle>>();
        if (downloadTime > 0) reports->push_back(_clock.after(downloadTime / 2, [progress] { progress(0.5F); }));
        reports->push_back(_clock.after(downloadTime, [progress] { progress(1); }));
        return platform::Handle([reports] { reports->clear(); });
    }

    /// Files that stand in front of the tree's; `std::nullopt` makes one missing.
    std::map<std::string, std::optional<platform::Bytes>> files;
    std::vector<std::string> reads;
    /// How long the program's own download takes; it is reported halfway and at its end.
    platform::Milliseconds downloadTime = 0;
    /// Makes each read of a path that contains `part` take that long.
    void delay(std::string part, platform::Milliseconds time) { _delays.emplace_back(std::move(part), time); }

private:
    FakeClock& _clock;
    std::vector<std::pair<std::string, platform::Milliseconds>> _delays;
};

}  // namespace support
