#include "game/util/ProxyImageHelper.h"

#include "game/util/ProxyImageLoader.h"
#include "platform/Guard.h"

namespace game {

void ProxyImageHelper::cancelAll() {
    for (ProxyImageLoader* loader : std::exchange(_queue, {})) loader->abandon();
    if (ProxyImageLoader* loader = std::exchange(_current, nullptr)) loader->abandon();
}

void ProxyImageHelper::enqueue(ProxyImageLoader& loader, bool priority) {
    _queue.insert(priority ? _queue.begin() : _queue.end(), &loader);
    loadNext();
}

void ProxyImageHelper::dequeue(const ProxyImageLoader& loader) {
    std::erase(_queue, &loader);
    if (_current == &loader) _current = nullptr;
    loadNext();
}

void ProxyImageHelper::release(const std::function<void()>& report) {
    _current = nullptr;
    const bool wasHeld = std::exchange(_held, true);
    platform::guarded(report);
    _held = wasHeld;
    loadNext();
}

void ProxyImageHelper::loadNext() {
    if (std::exchange(_held, true)) return;
    while (!_current && !_queue.empty()) {
        _current = _queue.front();
        _queue.pop_front();
        _current->load();
    }
    _held = false;
}

}  // namespace game
