/*
 * Keeps files in a map in memory; writes take effect at once, while reads are answered through the
 * clock.
 */
#pragma once

#include <map>

#include "platform/Storage.h"
#include "support/FakeClock.h"

namespace support {

class FakeStorage final : public platform::StorageFolder {
public:
    explicit FakeStorage(FakeClock& clock) : _clock(clock) {}

    platform::Handle read(const std::string& path, platform::ReadCallback done) override {
        // The map is read on delivery, so a write made after the request is still seen. A missing
        // file gives no value, an empty one gives empty bytes.
        return _clock.after(0, [this, path, done = std::move(done)] {
            const auto found = files.find(path);
            done(found == files.end() ? std::nullopt : std::optional(found->second));
        });
    }
    void write(const std::string& path, platform::Bytes bytes) override {
        if (!failWrites && platform::staysInFolder(path)) files[path] = std::move(bytes);
    }

    std::map<std::string, platform::Bytes> files;
    bool failWrites = false;

private:
    FakeClock& _clock;
};

}  // namespace support
