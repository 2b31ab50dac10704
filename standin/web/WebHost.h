#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Http.h"
#include "standin/Options.h"

namespace standin {

struct WebRequest {
    /// `target` is a path with its query, or a whole address, whose host is then ignored. `form` holds the
    /// fields of the body.
    explicit WebRequest(std::string_view target, platform::Fields form = {});

    /// The first field of this name; empty when there is none.
    std::string field(std::string_view name) const;

    std::string path;         ///< Decoded.
    platform::Fields fields;  ///< Those of the body, then those of the query. An upload's value is its bytes.
    std::string ifNoneMatch;  ///< The validators of the copies that the client holds, as its header lists them.
};

struct WebResponse {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    std::string cacheControl = "no-cache";
    /// A validator of the body; with it, a client that holds the same body is answered 304 without one.
    std::string etag;
};

/// Every web host that the client talks to, as one function from request to response: the site at /, the content
/// tree at /content/, the image proxy at /app/image.php, the event log at /events, the advertising service at
/// /advert/ and the outside sites at /sites/. `Networks` adds its own routes.
class WebHost {
public:
    using Handler = std::function<WebResponse(const WebRequest&)>;

    explicit WebHost(const Options& options);
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    /// Adds or replaces a route. A path that ends in "/" takes everything below it; the longest match wins.
    void route(std::string path, Handler handler);

    WebResponse handle(const WebRequest& request) const;
    /// The same for a client in this process.
    platform::HttpResponse handle(const platform::HttpRequest& request) const;

    /// The picture at a whole address. Nothing is ever fetched: only those of our own content tree are found.
    WebResponse ownPicture(const std::string& address) const;

    /// The fields of the latest posts to the event log and of the adverts' reports, oldest first.
    const std::deque<platform::Fields>& events() const { return _events; }

private:
    WebResponse proxyImage(const WebRequest& request) const;
    WebResponse offerAdvert(const WebRequest& request) const;
    WebResponse logEvent(const WebRequest& request);

    const Options& _options;
    std::map<std::string, Handler> _routes;
    std::deque<platform::Fields> _events;
};

}  // namespace standin
