#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ShelfPacker.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"

namespace engine {

class Surface;

/// Video memory. Texts and small pictures share pages, so that many of them fit one draw call.
///
/// Surfaces that can be made again from what their owner holds (`Surface::setReloader`) leave video memory when
/// no frame has drawn them for `UNSEEN_MS`. A frame that wants one of them back lacks it until it has been
/// reloaded, and the engine then keeps the picture on the screen as it was.
class TextureStore {
public:
    /// Where one bitmap lies.
    struct Slot {
        platform::TextureId texture = 0;
        platform::PixelSize textureSize;
        platform::PixelRect area;
        bool shared = false;
        std::uint64_t serial = 0;  ///< Different for every bitmap ever stored.
    };

    /// What a surface can go undrawn for before it leaves video memory; long enough that a dialog opened again
    /// soon after it was closed, or a picture that comes and goes, keeps its pixels.
    static constexpr platform::Milliseconds UNSEEN_MS = 1500;

    TextureStore(platform::Graphics& graphics, const platform::Clock& clock);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    int maxSide() const { return _graphics.maxTextureSide(); }
    /// The bitmap has at least one pixel, and no side over `maxSide`.
    Slot store(const platform::Bitmap& bitmap);
    void release(const Slot& slot);
    /// False for a slot from before a lost context.
    bool holds(const Slot& slot) const { return slot.serial > _lostSerial; }

    platform::Milliseconds now() const { return _clock.now(); }
    /// When the latest frame began, or `now` before the first: a frame's pictures are wanted at its start, which
    /// spares a reading of the clock, a call out of the page's program, for each of them.
    platform::Milliseconds frameTime() const { return _lastFrame >= 0 ? _lastFrame : now(); }
    void enrol(Surface& surface);
    void withdraw(Surface& surface);

    /// Around the painting of a frame. `endFrame` answers whether the frame lacks a surface on its way back.
    void beginFrame();
    bool endFrame();
    /// For a surface that a frame wants while it is out of video memory.
    void noteLacking() { ++_lacking; }
    /// Takes out of video memory what the last frame did not draw and no frame has drawn for `UNSEEN_MS`.
    /// Answers when to ask again, if anything that may leave is still held.
    std::optional<platform::Milliseconds> putAwayUnseen();

    /// The context is back and empty: every bitmap has to be stored again.
    platform::Signal<> emptied;
    /// For the owner of a bitmap to say that it is back.
    platform::Signal<> refilled;

private:
    struct Page {
        platform::TextureId texture = 0;
        ShelfPacker packer;
    };

    Slot storeInPage(const platform::Bitmap& bitmap);

    platform::Graphics& _graphics;
    const platform::Clock& _clock;
    std::vector<Surface*> _reloadable;
    platform::Milliseconds _lastFrame = -1;
    int _lacking = 0;
    std::vector<Page> _pages;
    std::uint64_t _lastSerial = 0;
    std::uint64_t _lostSerial = 0;
    platform::Handle _restored;
};

}  // namespace engine
