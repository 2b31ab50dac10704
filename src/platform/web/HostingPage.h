/*
 * The web form of `PageBridge`, which reaches the page through one script service.
 */
#pragma once

#include "platform/PageBridge.h"
#include "platform/web/Script.h"

namespace platform {

class HostingPage final : public PageBridge {
public:
    HostingPage();

    const Parameters& parameters() const override { return _parameters; }
    std::optional<std::string> call(const std::string& function, const Arguments& arguments) override;
    std::optional<std::string> runScript(const std::string& script) override;
    Handle addCallback(const std::string& name, std::function<void(const Arguments&)> callback) override;

private:
    script::Value _page = script::service("page");
    // Read once by the constructor, so `parameters` needs no call into the page and does not show
    // later changes there.
    Parameters _parameters;
};

}  // namespace platform
