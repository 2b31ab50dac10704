#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <utility>

#include "engine/Texture.h"
#include "game/app/Singleton.h"

namespace game {

class ProxyImageLoader;

/// The one queue of players' pictures: one load at a time, priority requests first, the latest of them foremost.
class ProxyImageHelper : public Singleton<ProxyImageHelper> {
public:
    ~ProxyImageHelper() { cancelAll(); }

    /// Drops every load without a callback; the loaders stay usable.
    void cancelAll();

private:
    friend Singleton;
    friend ProxyImageLoader;
    ProxyImageHelper() = default;

    void enqueue(ProxyImageLoader& loader, bool priority);
    void dequeue(const ProxyImageLoader& loader);
    /// The running load has ended. The next one starts only when `report` has returned.
    void release(const std::function<void()>& report);
    void loadNext();

    /// The pictures loaded last, by the address and the way it is fetched: a list's rows show the same few faces
    /// again and again as it scrolls, and each load costs a request, a decode and an upload. A failure is not kept.
    std::optional<engine::Texture> kept(const std::string& key);
    void keep(std::string key, const engine::Texture& picture);
    using Kept = std::list<std::pair<std::string, engine::Texture>>;
    Kept::iterator keptAt(const std::string& key);

    std::deque<ProxyImageLoader*> _queue;
    /// The most recently used first.
    Kept _kept;
    std::size_t _keptTexels = 0;
    ProxyImageLoader* _current = nullptr;
    bool _held = false;  ///< Inside `loadNext` or a report, where no further load may start.
};

}  // namespace game
