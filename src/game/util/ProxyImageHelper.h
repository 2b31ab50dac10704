#pragma once

#include <deque>
#include <functional>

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

    std::deque<ProxyImageLoader*> _queue;
    ProxyImageLoader* _current = nullptr;
    bool _held = false;  ///< Inside `loadNext` or a report, where no further load may start.
};

}  // namespace game
