#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "standin/web/WebHost.h"

namespace standin {

/// A text of the settings file that the client is built with.
std::string setting(const char* key);

WebResponse jsonReply(const nlohmann::json& value, int status = 200);
/// A plain page in place of any outside site that the game links to.
WebResponse sitePage(const WebRequest& request);

}  // namespace standin
