#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "game/integration/core/IDataAdapter.h"
#include "platform/Handle.h"

namespace game {

/// Loads profiles through a cache, with one request at the network at a time. A request that fails, or takes
/// longer than `PATIENCE`, gets no answer and makes way for the next; one that takes too long is given up.
class ProfileQueue {
public:
    /// Shared, so that the same callback can be named again to cancel its requests.
    using Callback = std::shared_ptr<const IDataAdapter::ProfilesCallback>;

    static constexpr platform::Milliseconds PATIENCE = 30'000;

    /// Waiting requests go out `spacing` after the end of the one before. The adapter must not answer after the
    /// queue has gone.
    ProfileQueue(IDataAdapter& adapter, platform::Milliseconds spacing) : _adapter(adapter), _spacing(spacing) {}

    /// Takes the first 100 of the comma-separated ids. The answer has the profiles that were known already, then
    /// the new ones, each in the order of the ids; it comes at once when there is nothing to ask the network.
    void load(std::string_view uids, Callback callback);
    void cancel(const Callback& callback);

private:
    struct RequestStruct {
        Callback callback;
        Profiles vInfo;
        Uids NewUids;
        bool isCanceled = false;
    };

    void sendHead();
    /// Null for a request that has failed.
    void complete(unsigned turn, const Profiles* loaded);
    void answer(RequestStruct& request);

    IDataAdapter& _adapter;
    platform::Milliseconds _spacing;
    /// Nothing stands for an id that the network did not return; it is never asked for again.
    std::map<std::string, std::optional<SocialProfileVO>> _cache;
    std::deque<RequestStruct> _requests;
    bool _idle = true;
    unsigned _turn = 0;  ///< Tells the head's answer from a late one to a request that was given up.
    platform::Handle _timer;
    platform::Handle _request;  ///< The head's, at the network.
};

}  // namespace game
