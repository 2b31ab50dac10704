/*
 * Keeps options in a map that a test can fill and inspect; with `failWrites` set, `set` answers
 * false and the old value stays readable.
 */
#pragma once

#include <map>

#include "platform/Storage.h"

namespace support {

class FakeOptions final : public platform::KeyValueStore {
public:
    std::optional<std::string> get(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    bool set(const std::string& key, const std::string& value) override {
        if (!failWrites) values[key] = value;
        return !failWrites;
    }

    std::map<std::string, std::string> values;
    bool failWrites = false;
};

}  // namespace support
