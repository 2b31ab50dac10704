/*
 * Runs the loaders one after another and keeps recent pictures within a texel budget. A loader
 * enters by `enqueue`, is started by `loadNext` and returns through `release`, which reports its
 * result and moves the queue on. The queue holds bare pointers, so a loader must leave it before
 * it dies; its destructor does so through `cancel`.
 */
#include "game/util/ProxyImageHelper.h"

#include <algorithm>

#include "engine/Surface.h"
#include "game/util/ProxyImageLoader.h"
#include "platform/Guard.h"

namespace game {
namespace {

/// About a hundred faces as the lists show them, in 4 MB of video memory.
constexpr std::size_t MAX_KEPT_TEXELS = std::size_t{1} << 20;

std::size_t texelsOf(const engine::Texture& picture) {
    const engine::Rect& extent = picture.surface()->extent();
    return static_cast<std::size_t>(extent.width) * static_cast<std::size_t>(extent.height);
}

}  // namespace

void ProxyImageHelper::cancelAll() {
    // `abandon` doesn't come back to `dequeue` as `cancel` does, so no load starts while the queue
    // is being emptied.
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
    // The former value is put back afterwards, because a load that ends at once reports from
    // inside `loadNext`, which must stay held.
    const bool wasHeld = std::exchange(_held, true);
    platform::guarded(report);
    _held = wasHeld;
    loadNext();
}

std::optional<engine::Texture> ProxyImageHelper::kept(const std::string& key) {
    const auto found = keptAt(key);
    if (found == _kept.end()) return std::nullopt;
    // Splicing moves the entry to the front without copying it, and `found` stays valid for the
    // next line.
    _kept.splice(_kept.begin(), _kept, found);
    return found->second;
}

void ProxyImageHelper::keep(std::string key, const engine::Texture& picture) {
    if (!picture) return;
    const std::size_t texels = texelsOf(picture);
    // A quarter of the budget is 262144 texels, or 512 by 512; a larger picture would push out too
    // many others.
    if (texels > MAX_KEPT_TEXELS / 4) return;
    // The old entry goes first, so that its texels aren't counted twice.
    if (const auto old = keptAt(key); old != _kept.end()) {
        _keptTexels -= texelsOf(old->second);
        _kept.erase(old);
    }
    while (!_kept.empty() && _keptTexels + texels > MAX_KEPT_TEXELS) {
        _keptTexels -= texelsOf(_kept.back().second);
        _kept.pop_back();
    }
    _kept.emplace_front(std::move(key), picture);
    _keptTexels += texels;
}

ProxyImageHelper::Kept::iterator ProxyImageHelper::keptAt(const std::string& key) {
    return std::find_if(_kept.begin(), _kept.end(), [&](const auto& each) { return each.first == key; });
}

void ProxyImageHelper::loadNext() {
    // A load that ends at once calls this again through `release`. The flag turns that call away,
    // and the loop below takes the next loader instead of recursing.
    if (std::exchange(_held, true)) return;
    while (!_current && !_queue.empty()) {
        _current = _queue.front();
        _queue.pop_front();
        _current->load();
    }
    _held = false;
}

}  // namespace game
