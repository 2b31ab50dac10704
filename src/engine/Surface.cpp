#include "engine/Surface.h"

#include <algorithm>

#include "engine/Bitmaps.h"
#include "engine/Engine.h"

namespace engine {

Surface::Surface() : _store(Engine::current().textures()) {}

void Surface::assign(platform::Bitmap bitmap, int maxSide) {
    const auto store = _store.lock();
    _extent = toRect({0, 0, bitmap.width, bitmap.height});
    if (!store || _extent.isEmpty()) return clear();

    const int limit = maxSide > 0 ? std::min(maxSide, store->maxSide()) : store->maxSide();
    while (std::max(bitmap.width, bitmap.height) > std::max(limit, 1)) bitmap = halved(bitmap);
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

bool Surface::isResident() const {
    const auto store = _store.lock();
    return store && store->holds(_slot);
}

}  // namespace engine
