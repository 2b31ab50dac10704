/*
 * Places bitmaps in video memory, small ones packed into shared pages and others in textures of
 * their own, and sends surfaces away when frames stop drawing them. `store` hands out a slot that
 * goes back through `release`; rising serials tell slots of the present context from those of a
 * lost one. `beginFrame` advances the frame number against which `putAwayUnseen` judges what is
 * still on the screen.
 */
#include "engine/TextureStore.h"

#include <algorithm>
#include <utility>

#include "engine/Bitmaps.h"
#include "engine/Surface.h"

namespace engine {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int MAX_SHARED_HEIGHT = 320;
// An eighth of a page, 131072 texels: 400 by 320 may share, 420 by 320 may not.
constexpr int MAX_SHARED_AREA = PAGE_SIDE * PAGE_SIDE / 8;
constexpr platform::Milliseconds NEXT_READ_MS = 20;

bool belongsInPage(const platform::Bitmap& bitmap) {
    return bitmap.format == platform::PixelFormat::RGBA8 && bitmap.width + 2 <= PAGE_SIDE &&
           bitmap.height <= MAX_SHARED_HEIGHT && bitmap.width * bitmap.height <= MAX_SHARED_AREA;
}

}  // namespace

TextureStore::TextureStore(platform::Graphics& graphics, const platform::Clock& clock)
    : _graphics(graphics), _clock(clock) {
    // The page textures went with the old context, so they are dropped without being destroyed.
    // Both steps come before `emptied`, whose listeners may store again at once and need fresh
    // pages and serials above `_lostSerial`.
    _restored = graphics.restored.connect([this] {
        _pages.clear();
        _lostSerial = _lastSerial;
        emptied.emit();
    });
}

TextureStore::~TextureStore() {
    for (const Page& page : _pages) _graphics.destroyTexture(page.texture);
}

// Only the address is kept, so a surface has to be withdrawn before it is destroyed.
void TextureStore::enrol(Surface& surface) {
    _reloadable.push_back(&surface);
}

void TextureStore::withdraw(Surface& surface) {
    std::erase(_reloadable, &surface);
}

void TextureStore::setHalfDensityEnough(bool enough) {
    if (std::exchange(_halfDensityEnough, enough) != enough) densityChanged.emit();
}

void TextureStore::beginFrame() {
    ++_frames;
    _lacking = 0;
    _lastFrame = now();
    _inFrame = true;
}

bool TextureStore::endFrame() {
    _inFrame = false;
    return _lacking > 0;
}

std::optional<platform::Milliseconds> TextureStore::putAwayUnseen() {
    if (isLost()) return std::nullopt;
    std::optional<platform::Milliseconds> next;
    const auto askIn = [&next](platform::Milliseconds wait) { next = std::min(next.value_or(wait), wait); };
    bool readBack = false;
    bool retry = false;
    for (Surface* surface : _reloadable) {
        if (const auto retryAt = surface->retryAt()) {
            if (*retryAt > now()) {
                askIn(*retryAt - now());
            } else {
                surface->endWait();
                retry = true;
            }
            continue;
        }
        if (!surface->mayLeave()) continue;
        // What the last frame drew is on the screen, however long ago that was.
        if (surface->lastFrameDrawn() == _frames) continue;
        // Wanted last at 10000 and asked about at 10900, a surface has 600 ms left.
        const platform::Milliseconds left = surface->lastWanted() + UNSEEN_MS - now();
        if (left > 0) {
            askIn(left);
        } else if (surface->isParkable() && std::exchange(readBack, true)) {
            // One read from the GPU a frame or so, so that no frame waits for several.
            askIn(NEXT_READ_MS);
        } else {
            surface->putAway();
        }
    }
    // A frame that wants one of them asks for it again.
    if (retry) refilled.emit();
    return next;
}

std::optional<platform::Bitmap> TextureStore::readBack(const Slot& slot) {
    // A shared page would give the pixels of its other bitmaps too, and a slot from before a lost
    // context names a texture that is gone.
    if (slot.shared || !holds(slot) || _graphics.isLost()) return std::nullopt;
    return _graphics.readTexture(slot.texture, slot.textureSize);
}

bool TextureStore::bringBack(const Surface& surface) {
    const auto found = std::find(_reloadable.begin(), _reloadable.end(), &surface);
    return found != _reloadable.end() && (*found)->bringBack();
}

TextureStore::Slot TextureStore::store(const platform::Bitmap& bitmap) {
    // The empty slot has serial 0, which `holds` refuses, so releasing it does nothing.
    if (_graphics.isLost()) return {};
    if (belongsInPage(bitmap)) return storeInPage(bitmap);
    const platform::PixelSize size{bitmap.width, bitmap.height};
    const platform::TextureId texture = _graphics.createTexture(size, bitmap.format);
    _graphics.upload(texture, 0, 0, bitmap);
    return {texture, size, {0, 0, size.width, size.height}, false, ++_lastSerial};
}

TextureStore::Slot TextureStore::storeInPage(const platform::Bitmap& bitmap) {
    const platform::Bitmap bordered = withBorder(bitmap);
    for (std::size_t i = 0;; ++i) {
        // A bordered bitmap is at most 1024 by 322, so a new page has room for it and the search
        // ends there at the latest.
        if (i == _pages.size())
            _pages.push_back({_graphics.createTexture({PAGE_SIDE, PAGE_SIDE}), ShelfPacker(PAGE_SIDE)});
        Page& page = _pages[i];
        if (const auto rect = page.packer.allocate({bordered.width, bordered.height})) {
            _graphics.upload(page.texture, rect->x, rect->y, bordered);
            // The slot leaves out the border: 100 by 50 pixels take 102 by 52 at (0, 0), and the
            // area is 100 by 50 at (1, 1).
            const platform::PixelRect area{rect->x + 1, rect->y + 1, bitmap.width, bitmap.height};
            return {page.texture, {PAGE_SIDE, PAGE_SIDE}, area, true, ++_lastSerial};
        }
    }
}

void TextureStore::release(const Slot& slot) {
    if (!holds(slot)) return;
    if (slot.shared) {
        const auto page =
            std::find_if(_pages.begin(), _pages.end(), [&](const Page& each) { return each.texture == slot.texture; });
        // The packer gets back the rectangle it gave out, border included. A page left empty goes
        // on to lose its texture below.
        page->packer.release({slot.area.x - 1, slot.area.y - 1, slot.area.width + 2, slot.area.height + 2});
        if (!page->packer.isEmpty()) return;
        _pages.erase(page);
    }
    _graphics.destroyTexture(slot.texture);
}

}  // namespace engine
