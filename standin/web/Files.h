#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "standin/web/WebHost.h"

namespace standin {

/// The file `name` below `folder`, with a validator, to be revalidated at each use. A name that leads out of the
/// folder, be it through a link, is not found. With `edit`, the body goes out as it makes it.
WebResponse serveFile(const std::string& folder, const std::string& name,
                      const std::function<std::string(std::string)>& edit = {});

/// The version that the site's build writes into the address of each of its files: the start of the SHA-256 of its
/// bytes, in lowercase hex.
std::string siteVersionOf(std::string_view bytes);

}  // namespace standin
