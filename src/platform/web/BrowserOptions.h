#pragma once

#include "platform/Storage.h"
#include "platform/web/Script.h"

namespace platform {

/// The options as one entry of the browser's local storage.
class BrowserOptions final : public KeyValueStore {
public:
    std::optional<std::string> get(const std::string& key) const override {
        return script::toText(_options.call<script::Value>("get", key));
    }
    bool set(const std::string& key, const std::string& value) override {
        return _options.call<bool>("set", key, value);
    }

private:
    script::Value _options = script::service("options");
};

}  // namespace platform
