#pragma once

#include <functional>
#include <string>

#include "engine/Texture.h"
#include "game/human/PlayerRecord.h"
#include "platform/Handle.h"

namespace game {

/// Loads the picture of one slot, directly or through the image proxy as its owner's network requires, in the
/// one queue of `ProxyImageHelper`. Destroying it cancels its load. Views mostly want a `PictureSlot`.
class ProxyImageLoader {
public:
    /// Gets an empty texture when there is no picture.
    using Callback = std::function<void(const engine::Texture&)>;

    ProxyImageLoader() = default;
    ProxyImageLoader(const ProxyImageLoader&) = delete;
    ProxyImageLoader& operator=(const ProxyImageLoader&) = delete;
    ~ProxyImageLoader() { cancel(); }

    /// Cancels the present load and queues this one. For a guest, an empty address or a picture loaded lately `done`
    /// may run before this returns. A picture of the content server is loaded as `FB_USER`'s.
    void refresh(UserType userType, std::string url, Callback done, bool priority = false);
    /// Nothing of a cancelled load is delivered.
    void cancel();
    /// Whether a load is queued or running, whether or not anyone hears how it ends.
    bool isPending() const { return _pending; }

private:
    friend class ProxyImageHelper;

    void load();
    void abandon();
    void finish(const engine::Texture& picture);

    UserType _userType = NO_USER;
    std::string _url;
    Callback _done;
    bool _pending = false;  ///< The queue holds this loader, or is running its load.
    platform::Handle _request;
};

}  // namespace game
