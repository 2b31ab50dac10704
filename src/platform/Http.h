#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Handle.h"
#include "platform/Types.h"

namespace platform {

struct HttpUpload {
    std::string field;
    std::string fileName;
    std::string contentType;
    Bytes data;
};

struct HttpRequest {
    enum class Method { GET, POST };

    std::string url;
    Method method = Method::GET;
    Fields form;  ///< A POST's body: form-encoded, or multipart when there is an upload.
    std::optional<HttpUpload> upload;
    Milliseconds timeLimit = 20'000;  ///< For the whole request.
    size_t sizeLimit = 16 << 20;      ///< Of the answer's body.
};

struct HttpResponse {
    /// A page's answer from another origin that the browser keeps from it, since the host doesn't allow the page's
    /// origin: the host answered, but what it said can't be read.
    static constexpr int UNREADABLE = -1;

    int status = 0;  ///< 0 when no answer came: a refused address, a transport error or a limit; or UNREADABLE.
    Bytes body;

    bool ok() const { return status >= 200 && status < 300; }
};

class Http {
public:
    virtual ~Http() = default;

    /// Calls `done` exactly once, from a later turn of the frame loop, unless the handle is dropped first.
    /// Only http and https addresses are followed, redirects included.
    virtual Handle send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

}  // namespace platform
