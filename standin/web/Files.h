#pragma once

#include <functional>
#include <string>

#include "standin/web/WebHost.h"

namespace standin {

/// The file `name` below `folder`, with a validator. A name that leads out of the folder, be it through a link, is not
/// found. A `versioned` address is one that changes with the file's content, and so may be kept for good. With `edit`,
/// the body goes out as it makes it.
WebResponse serveFile(const std::string& folder, const std::string& name, bool versioned,
                      const std::function<std::string(std::string)>& edit = {});

}  // namespace standin
