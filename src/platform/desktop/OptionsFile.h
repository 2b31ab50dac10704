#pragma once

#include <filesystem>
#include <map>

#include "platform/Storage.h"

namespace platform {

/// The options as one file, which every change replaces.
class OptionsFile final : public KeyValueStore {
public:
    explicit OptionsFile(std::filesystem::path path);

    std::optional<std::string> get(const std::string& key) const override;
    bool set(const std::string& key, const std::string& value) override;

private:
    std::filesystem::path _path;
    std::map<std::string, std::string> _values;
};

}  // namespace platform
