#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

/// Makes the browser's platform and calls `start` with the text of the deployment settings. Both the platform
/// and what `start` returns live as long as the page, whose event loop drives them once `main` has returned.
/// If either throws, the page is told why.
void runInBrowser(const std::function<std::shared_ptr<void>(std::string_view settings)>& start);

}  // namespace platform
