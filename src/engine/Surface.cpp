#include "engine/Surface.h"

#include <algorithm>

#include "engine/Bitmaps.h"
#include "engine/Engine.h"

namespace engine {
namespace {

/// The power of two by which a side of `texels` was halved, rounding up, to `pixels`.
float halvingOf(int texels, int pixels) {
    int factor = 1;
    while (pixels > 0 && (texels + factor - 1) / factor > pixels) factor *= 2;
    return static_cast<float>(factor);
}

}  // namespace

Surface::Surface() : _store(Engine::current().textures()) {}

Surface::~Surface() {
    ++_changes;
    clear();
    if (const auto store = _store.lock(); store && _keeping != Keeping::FIXED) store->withdraw(*this);
}

void Surface::assign(platform::Bitmap bitmap, Fit fit) {
    const auto store = _store.lock();
    const bool standsForMore = fit.extent.width > 0 && fit.extent.height > 0;
    const platform::PixelSize extent = standsForMore ? fit.extent : platform::PixelSize{bitmap.width, bitmap.height};
    _extent = toRect({0, 0, extent.width, extent.height});
    _where = InVideo{};
    // New pixels may lie where the GPU can read them.
    if (_keeping == Keeping::UNREADABLE) _keeping = Keeping::PARKABLE;
    if (!store || _extent.isEmpty()) return clear();
    _lastWanted = store->now();

    _texelsPerPixel = {halvingOf(extent.width, bitmap.width), halvingOf(extent.height, bitmap.height)};
    const int limit = fit.maxSide > 0 ? std::min(fit.maxSide, store->maxSide()) : store->maxSide();
    while (std::max(bitmap.width, bitmap.height) > std::max(limit, 1)) {
        bitmap = halved(bitmap);
        _texelsPerPixel = {_texelsPerPixel.width * 2, _texelsPerPixel.height * 2};
    }
    if (fit.opaque && isOpaque(bitmap)) bitmap = dithered565(bitmap);
    place(*store, bitmap);
}

void Surface::place(TextureStore& store, const platform::Bitmap& bitmap) {
    ++_changes;
    // The new place first: releasing the old one may free a page that would then be made again.
    store.release(std::exchange(_slot, store.store(bitmap)));
    _format = bitmap.format;
    if (!isResident()) return;

    // A halved pixel covers whole texels, the last one of a side that was odd running past the extent.
    const Rect area = toRect(_slot.area);
    const Size whole = toRect({0, 0, _slot.textureSize.width, _slot.textureSize.height}).size();
    _toUv = {.a = 1 / (_texelsPerPixel.width * whole.width),
             .d = 1 / (_texelsPerPixel.height * whole.height),
             .tx = area.x / whole.width,
             .ty = area.y / whole.height};
}

void Surface::clear() {
    ++_changes;
    if (const auto store = _store.lock()) store->release(_slot);
    _slot = {};
}

bool Surface::keep(Keeping keeping) {
    const auto store = _store.lock();
    if (!store) return false;
    if (_keeping == Keeping::FIXED) store->enrol(*this);
    _keeping = keeping;
    return true;
}

void Surface::setReloader(std::function<void()> reload) {
    if (keep(Keeping::RELOADABLE)) _reload = std::move(reload);
}

void Surface::setParkable() {
    if (_keeping == Keeping::FIXED) keep(Keeping::PARKABLE);
}

void Surface::giveUp() {
    int failures = 0;
    if (const auto* reloading = std::get_if<Reloading>(&_where)) {
        failures = reloading->failures;
    } else if (!std::holds_alternative<InVideo>(_where) || isResident()) {
        // Nothing was asked for, or the pixels held serve till others come.
        return;
    }
    const auto store = _store.lock();
    if (!_reload || !store) return;
    if (++failures >= MOST_TRIES) {
        _where = GivenUp{};
        return;
    }
    _where = Waiting{failures, store->now() + RETRY_MS * (1 << (failures - 1))};
}

bool Surface::mayLeave() const {
    if (!std::holds_alternative<InVideo>(_where) || !isResident()) return false;
    // What the GPU can't give back stays there: a bitmap in a shared page, or one of another format.
    return _keeping == Keeping::RELOADABLE ||
           (_keeping == Keeping::PARKABLE && !_slot.shared && _format == platform::PixelFormat::RGBA8);
}

void Surface::putAway() {
    if (!mayLeave()) return;
    if (_keeping == Keeping::RELOADABLE) {
        clear();
        _where = Away{};
        return;
    }
    const auto store = _store.lock();
    std::optional<platform::Bitmap> pixels = store->readBack(_slot);
    if (!pixels) {
        // A lost context gives nothing now, and the pixels again once it is back; a GPU that can't read them won't.
        if (!store->isLost()) _keeping = Keeping::UNREADABLE;
        return;
    }
    clear();
    _where = Parked{std::move(*pixels)};
}

std::optional<platform::Milliseconds> Surface::retryAt() const {
    if (const auto* waiting = std::get_if<Waiting>(&_where)) return waiting->until;
    return std::nullopt;
}

void Surface::endWait() {
    if (const auto* waiting = std::get_if<Waiting>(&_where)) _where = Away{waiting->failures};
}

bool Surface::bringBack() {
    const auto store = _store.lock();
    if (!store) return false;
    if (auto* parked = std::get_if<Parked>(&_where)) {
        const platform::Bitmap pixels = std::move(parked->pixels);
        _where = InVideo{};
        place(*store, pixels);
        return isResident();
    }
    if (const auto* away = std::get_if<Away>(&_where)) {
        const int failures = away->failures;
        // What the screen showed before a failure had these pixels; what it showed after it had none.
        if (failures == 0) store->noteLacking();
        _where = Reloading{failures};
        // A reloader may answer at once, and so change this surface; the frame counts it as lacking all the same.
        _reload();
        return false;
    }
    if (const auto* reloading = std::get_if<Reloading>(&_where); reloading && reloading->failures == 0) {
        store->noteLacking();
    }
    return false;
}

bool Surface::isResident() const {
    const auto store = _store.lock();
    return store && store->holds(_slot);
}

bool Surface::isReadyToDraw() const {
    const auto store = _store.lock();
    if (!store) return false;
    _lastWanted = store->wantedNow();
    if (const std::uint64_t frame = store->frameNow()) _lastFrameDrawn = frame;
    if (isPutAway()) return store->bringBack(*this);
    return store->holds(_slot);
}

}  // namespace engine
