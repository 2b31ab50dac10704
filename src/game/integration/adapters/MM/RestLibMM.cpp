/*
 * Completes each request with the session's fields and a signature, then sends it as a GET or,
 * with a picture, as a POST.
 */
#include "game/integration/adapters/MM/RestLibMM.h"

namespace game {

void RestLibMM::CallMethod(platform::Fields parameters, Outcome<engine::Json> outcome) {
    _rest.get(_session.address, withSignature(std::move(parameters)), std::move(outcome));
}

void RestLibMM::upload(platform::Fields parameters, platform::Bytes picture, Outcome<engine::Json> outcome) {
    _rest.send({.url = _session.address,
                .method = platform::HttpRequest::Method::POST,
                .form = withSignature(std::move(parameters)),
                .upload = platform::HttpUpload{"img_file", "photo.png", "image/png", std::move(picture)}},
               std::move(outcome));
}

platform::Fields RestLibMM::withSignature(platform::Fields parameters) const {
    parameters.insert(
        parameters.end(),
        {{"app_id", _session.appId}, {"session_key", _session.sessionKey}, {"format", "JSON"}, {"secure", "0"}});
    // Must come last: the signature covers the caller's fields and the four added above, so a
    // field added later would be unsigned. An uploaded picture is not part of it.
    parameters.emplace_back("sig", signatureOf(_session.userId, parameters, _session.privateKey));
    return parameters;
}

}  // namespace game
