#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Handle.h"
#include "platform/Types.h"

namespace game {

/// VK's script API in the hosting page, reached by filling the call template of the settings. This is the only
/// place where outside text goes into a script, and no text can leave its string there.
class VKExternal {
public:
    static void showInviteBox();
    /// Calls the method and drops its reply.
    static void getAction(const std::string& method, const platform::Fields& parameters);
    /// `done` gets the reply's "response", as the page bridge passes values, for this call and later ones of the
    /// method.
    void getFunction(const std::string& method, const platform::Fields& parameters,
                     std::function<void(const std::string&)> done);

private:
    std::map<std::string, platform::Handle> _callbacks;
};

}  // namespace game
