#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Json.h"
#include "platform/Http.h"

namespace game {

/// Hears how a request ended: with its result, or with nothing when it failed.
template <class Result>
using Outcome = std::function<void(const std::optional<Result>&)>;

/// Says whether the answer to a request is still awaited. An empty one always says yes.
using StillWanted = std::function<bool()>;

/// The signature that VK, OK and Mail.ru all use: the MD5 of `prefix`, the sorted "name=value" texts and the secret.
std::string signatureOf(std::string_view prefix, const platform::Fields& fields, std::string_view secret);

/// Requests to a web API that answers in JSON. Any number may be under way, and they end with the client.
class RestClient {
public:
    /// A reply that has the member `errorKey` counts as a failure.
    explicit RestClient(std::string errorKey = {}) : _errorKey(std::move(errorKey)) {}
    RestClient(const RestClient&) = delete;
    RestClient& operator=(const RestClient&) = delete;

    /// Without an outcome the reply is not read.
    void send(platform::HttpRequest request, Outcome<engine::Json> outcome);
    void get(const std::string& address, const platform::Fields& query, Outcome<engine::Json> outcome);
    /// Runs `step` after a pause, unless the client has ended by then.
    void after(platform::Milliseconds pause, std::function<void()> step);

private:
    std::string _errorKey;
    std::map<unsigned, platform::Handle> _underWay;
    unsigned _nextId = 0;
};

}  // namespace game
