#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Handle.h"

namespace platform {

/// The hosting page of the browser editions. Values cross as texts: a script string as it is, null and
/// undefined as the empty text, anything else as JSON. Arguments are passed as values, never as code.
class PageBridge {
public:
    using Parameters = std::map<std::string, std::string>;
    using Arguments = std::vector<std::string>;

    virtual ~PageBridge() = default;

    virtual const Parameters& parameters() const = 0;

    /// Calls a page function by its dotted name ("window.open"). Nothing when it is missing or throws.
    virtual std::optional<std::string> call(const std::string& function, const Arguments& arguments) = 0;
    /// Runs a script text in the page. Nothing when it throws.
    virtual std::optional<std::string> runScript(const std::string& script) = 0;
    /// Lets the page call `brindel.<name>(...)`; the call is delivered from the frame loop.
    /// A later callback of the same name replaces this one.
    virtual Handle addCallback(const std::string& name, std::function<void(const Arguments&)> callback) = 0;
};

}  // namespace platform
