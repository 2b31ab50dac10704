/*
 * The browser's `Http`, which keeps no state between requests.
 */
#pragma once

#include "platform/Http.h"

namespace platform {

class FetchHttp final : public Http {
public:
    Handle send(HttpRequest request, std::function<void(HttpResponse)> done) override;
};

}  // namespace platform
