/*
 * Builds OK's REST queries by putting the session's fields before the caller's parameters, signing
 * the whole and sending it.
 */
#include "game/integration/adapters/OK/RestLibOK.h"

namespace game {

void RestLibOK::CallMethod(platform::Fields parameters, Outcome<engine::Json> outcome) {
    // Added before signing, so the signature covers it.
    parameters.emplace_back("format", "JSON");
    platform::Fields query = withSession(parameters);
    query.emplace_back("sig", signatureFor(parameters));
    _rest.get(_session.address, query, std::move(outcome));
}

std::string RestLibOK::signatureFor(const platform::Fields& parameters) const {
    return signatureOf("", withSession(parameters), _session.secret);
}

void RestLibOK::callConfirmed(const platform::Fields& parameters, const std::string& resig) {
    // These must be the parameters that the user confirmed: `signatureFor` then gives the same
    // signature as in the dialog. `resig` is sent but not signed.
    platform::Fields query = withSession(parameters);
    query.emplace_back("resig", resig);
    query.emplace_back("sig", signatureFor(parameters));
    _rest.get(_session.address, query, nullptr);
}

platform::Fields RestLibOK::withSession(const platform::Fields& parameters) const {
    platform::Fields fields{{"application_key", _session.applicationKey}, {"session_key", _session.sessionKey}};
    fields.insert(fields.end(), parameters.begin(), parameters.end());
    return fields;
}

}  // namespace game
