#pragma once

#include "platform/PageBridge.h"
#include "platform/Signal.h"
#include "support/FakeClock.h"

namespace support {

/// A hosting page. Every function exists and answers the empty text unless `functions` says otherwise.
class FakePage final : public platform::PageBridge {
public:
    using Answer = std::optional<std::string>;

    struct Call {
        std::string function;
        Arguments arguments;
        bool operator==(const Call&) const = default;
    };

    FakePage(FakeClock& clock, Parameters parameters) : _clock(clock), _parameters(std::move(parameters)) {}

    const Parameters& parameters() const override { return _parameters; }
    Answer call(const std::string& function, const Arguments& arguments) override;
    Answer runScript(const std::string& script) override;
    platform::Handle addCallback(const std::string& name, std::function<void(const Arguments&)> callback) override;

    /// Adds or replaces page parameters, before the launch.
    void addParameters(const Parameters& more) {
        for (const auto& [name, value] : more) _parameters[name] = value;
    }
    /// The page calls `brindel.<name>(...)`; the call is delivered from the frame loop.
    void callBack(const std::string& name, Arguments arguments = {});
    bool hasCallback(const std::string& name) const;
    /// The arguments of each call of the function so far.
    std::vector<Arguments> callsOf(const std::string& function) const;

    std::map<std::string, std::function<Answer(const Arguments&)>> functions;
    std::function<Answer(const std::string&)> scriptRunner;
    std::vector<Call> calls;
    std::vector<std::string> scripts;

private:
    FakeClock& _clock;
    Parameters _parameters;
    std::map<std::string, platform::Signal<const Arguments&>> _callbacks;
    std::vector<platform::Handle> _deliveries;
};

}  // namespace support
