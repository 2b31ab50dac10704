#pragma once

#include <string_view>
#include <vector>

#include "platform/Http.h"
#include "support/FakeClock.h"

namespace support {

/// The web, as routes. A route serves every address that contains its pattern, and the newest route that
/// matches wins. At first "/content/" serves the packed content tree and all else is a 404.
/// The real clients' rules hold: only web addresses, and the request's limits of time and size.
class FakeHttp final : public platform::Http {
public:
    using Handler = std::function<platform::HttpResponse(const platform::HttpRequest&)>;

    explicit FakeHttp(FakeClock& clock);

    platform::Handle send(platform::HttpRequest request, std::function<void(platform::HttpResponse)> done) override;

    /// The handler runs when the answer is due, `delay` after the request.
    void route(std::string pattern, Handler handler, platform::Milliseconds delay = 0);
    void answer(std::string pattern, platform::Bytes body, int status = 200, platform::Milliseconds delay = 0);
    /// A transport error.
    void fail(std::string pattern);
    /// No answer: the request runs into its time limit.
    void stall(std::string pattern);
    /// Holds the answers back for a while, whichever route gives them.
    void delay(std::string pattern, platform::Milliseconds delay);
    /// Takes away the routes and delays with exactly this pattern.
    void forget(std::string_view pattern);

    /// The requests so far whose address contains the pattern.
    std::vector<platform::HttpRequest> requestsTo(std::string_view pattern) const;

    std::vector<platform::HttpRequest> requests;

private:
    struct Route {
        std::string pattern;
        Handler handler;  ///< None: only adds its delay.
        platform::Milliseconds delay = 0;
    };

    Route routeFor(const std::string& url) const;

    FakeClock& _clock;
    std::vector<Route> _routes;
};

}  // namespace support
