#pragma once

#include <string>

#include "standin/web/WebHost.h"

namespace standin {

/// The file `name` below `folder`, with a validator. A name that leads out of the folder, be it through a link, is not
/// found. A `versioned` address is one that changes with the file's content, and so may be kept for good.
WebResponse serveFile(const std::string& folder, const std::string& name, bool versioned);

}  // namespace standin
