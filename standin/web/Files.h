#pragma once

#include <string>

#include "standin/web/WebHost.h"

namespace standin {

/// The file `name` below `folder`. A name that leads out of the folder, be it through a link, is not found.
WebResponse serveFile(const std::string& folder, const std::string& name);

}  // namespace standin
