#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "platform/PageBridge.h"

namespace game {

/// Mail.ru's script API in the hosting page (`mailruBridge`; see docs/hosting-page.md).
class MMBridge {
public:
    /// Gets the page's answer as the page bridge passes values.
    using Answer = std::function<void(const std::string&)>;

    /// Starts the API.
    MMBridge(const std::string& elementId, const std::string& privateKey);
    MMBridge(const MMBridge&) = delete;
    MMBridge& operator=(const MMBridge&) = delete;

    /// Whether the page has reported the API ready. Calls don't wait for that.
    bool isReady() const { return _ready; }
    /// Calls a function of the API by its dotted name.
    void call(const std::string& function, std::vector<engine::Json> arguments, Answer answer = {});

private:
    void onAnswer(const platform::PageBridge::Arguments& values);

    bool _ready = false;
    unsigned _calls = 0;
    std::map<std::string, Answer> _answers;  ///< By the number of their call.
    platform::Handle _readyListener;
    platform::Handle _answerListener;
};

}  // namespace game
