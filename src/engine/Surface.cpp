#include "engine/Surface.h"

#include <algorithm>

#include "engine/Bitmaps.h"
#include "engine/Engine.h"

namespace engine {

Surface::Surface() : _store(Engine::current().textures()) {}

Surface::~Surface() {
    clear();
    if (const auto store = _store.lock(); store && _reload) store->withdraw(*this);
}

void Surface::assign(platform::Bitmap bitmap, Fit fit) {
    const auto store = _store.lock();
    _extent = toRect({0, 0, bitmap.width, bitmap.height});
    _putAway = false;
    _reloading = false;
    if (!store || _extent.isEmpty()) return clear();
    _lastWanted = store->now();

    const int limit = fit.maxSide > 0 ? std::min(fit.maxSide, store->maxSide()) : store->maxSide();
    while (std::max(bitmap.width, bitmap.height) > std::max(limit, 1)) bitmap = halved(bitmap);
    if (fit.opaque && isOpaque(bitmap)) bitmap = dithered565(bitmap);
    // The new place first: releasing the old one may free a page that would then be made again.
    store->release(std::exchange(_slot, store->store(bitmap)));
    if (!isResident()) return;

    const Rect area = toRect(_slot.area);
    const Size whole = toRect({0, 0, _slot.textureSize.width, _slot.textureSize.height}).size();
    _toUv = {.a = area.width / _extent.width / whole.width,
             .d = area.height / _extent.height / whole.height,
             .tx = area.x / whole.width,
             .ty = area.y / whole.height};
}

void Surface::clear() {
    if (const auto store = _store.lock()) store->release(_slot);
    _slot = {};
}

void Surface::setReloader(std::function<void()> reload) {
    const auto store = _store.lock();
    if (!store) return;
    if (!_reload) store->enrol(*this);
    _reload = std::move(reload);
}

void Surface::giveUp() {
    _putAway = false;
    _reloading = false;
}

void Surface::putAway() {
    if (!_reload || _putAway) return;
    clear();
    _putAway = true;
}

bool Surface::isResident() const {
    const auto store = _store.lock();
    return store && store->holds(_slot);
}

bool Surface::isReadyToDraw() const {
    const auto store = _store.lock();
    if (!store) return false;
    _lastWanted = store->frameTime();
    if (_putAway) {
        store->noteLacking();
        // A reloader may answer at once, and so change this surface; the frame counts it as lacking all the same.
        if (!std::exchange(_reloading, true)) _reload();
        return false;
    }
    return store->holds(_slot);
}

}  // namespace engine
