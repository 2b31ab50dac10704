/*
 * Answers requests from a list of routes, on virtual time. `send` records the request, picks its
 * route at once and leaves the handler to the clock, so a route added later doesn't change an
 * answer under way. Limits of time and size turn an answer into the empty response that also
 * stands for a transport error.
 */
#include "support/FakeHttp.h"

#include <algorithm>

#include "platform/Url.h"
#include "support/Files.h"

namespace support {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;

constexpr std::string_view CONTENT = "/content/";
constexpr int NOT_FOUND = 404;

HttpResponse serveContent(const HttpRequest& request) {
    const std::string path = request.url.substr(request.url.find(CONTENT) + CONTENT.size());
    // The query is cut off before decoding, so an encoded question mark stays part of the name:
    // `/content/a%20b.png?v=2` reads `a b.png`.
    auto file = contentFile(platform::url::decode(path.substr(0, path.find('?'))));
    return file ? HttpResponse{200, std::move(*file)} : HttpResponse{NOT_FOUND};
}

HttpResponse noAnswer(const HttpRequest&) {
    return {};
}

}  // namespace

FakeHttp::FakeHttp(FakeClock& clock) : _clock(clock) {
    route(std::string(CONTENT), serveContent);
}

platform::Handle FakeHttp::send(HttpRequest request, std::function<void(HttpResponse)> done) {
    requests.push_back(request);
    Route route = routeFor(request.url);
    // A route slower than the limit gives no answer, at the moment the limit runs out: with a
    // delay of 5000 and a limit of 3000, the empty response comes after 3000.
    if (route.delay > request.timeLimit) route = {.handler = noAnswer, .delay = request.timeLimit};
    return _clock.after(route.delay, [handler = route.handler, request = std::move(request), done = std::move(done)] {
        HttpResponse response = handler(request);
        // A body of exactly the limit still passes.
        done(response.body.size() > request.sizeLimit ? HttpResponse{} : std::move(response));
    });
}

FakeHttp::Route FakeHttp::routeFor(const std::string& url) const {
    if (!platform::url::isWebAddress(url)) return {.handler = noAnswer};
    Route chosen{.handler = [](const HttpRequest&) { return HttpResponse{NOT_FOUND}; }};
    platform::Milliseconds added = 0;
    // Goes from oldest to newest, so the last match with a handler stays. Delays are summed apart
    // because choosing a route overwrites `chosen.delay`: a route of 100 with delays of 50 and 200
    // answers after 350.
    for (const Route& route : _routes) {
        if (url.find(route.pattern) == std::string::npos) continue;
        if (route.handler) {
            chosen = route;
        } else {
            added += route.delay;
        }
    }
    chosen.delay += added;
    return chosen;
}

void FakeHttp::route(std::string pattern, Handler handler, platform::Milliseconds delay) {
    _routes.push_back({std::move(pattern), std::move(handler), delay});
}

void FakeHttp::answer(std::string pattern, platform::Bytes body, int status, platform::Milliseconds delay) {
    const HttpResponse response{status, std::move(body)};
    route(
        std::move(pattern), [response](const HttpRequest&) { return response; }, delay);
}

void FakeHttp::fail(std::string pattern) {
    route(std::move(pattern), noAnswer);
}

void FakeHttp::stall(std::string pattern) {
    // `NEVER` exceeds any ordinary time limit, so `send` cuts the wait down to the request's own.
    route(std::move(pattern), noAnswer, FakeClock::NEVER);
}

void FakeHttp::delay(std::string pattern, platform::Milliseconds delay) {
    // The null handler marks an entry that `routeFor` adds to the delay and never chooses.
    route(std::move(pattern), nullptr, delay);
}

void FakeHttp::forget(std::string_view pattern) {
    // Compares whole patterns, so forgetting "/content/" also removes the route made in the
    // constructor.
    std::erase_if(_routes, [&](const Route& route) { return route.pattern == pattern; });
}

std::vector<HttpRequest> FakeHttp::requestsTo(std::string_view pattern) const {
    std::vector<HttpRequest> found;
    std::copy_if(requests.begin(), requests.end(), std::back_inserter(found),
                 [&](const HttpRequest& request) { return request.url.find(pattern) != std::string::npos; });
    return found;
}

}  // namespace support
