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
/// reloaded, and the engine then keeps the picture on the screen as it was. Those that can't be made again but
/// may be parked (`Surface::setParkable`) leave it for main memory alike, and go back within the frame that
/// wants them.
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

    /// Whether the screen shows no more than half the texels of each side of the pictures, so that those that can
    /// be decoded again are held halved where the codec halves as it decodes. A change is told by `densityChanged`,
    /// after which such pictures are decoded again at the density wanted, and keep their pixels till then.
    void setHalfDensityEnough(bool enough);
    bool halfDensityEnough() const { return _halfDensityEnough; }

    platform::Milliseconds now() const { return _clock.now(); }
    /// When a surface asked for now is wanted: within a frame, the frame's time, since a page pays for each look at
    /// the clock and a frame draws many surfaces.
    platform::Milliseconds wantedNow() const { return _inFrame ? _lastFrame : now(); }
    /// The number of the frame being painted, counted from 1; 0 between frames.
    std::uint64_t frameNow() const { return _inFrame ? _frames : 0; }
    void enrol(Surface& surface);
    void withdraw(Surface& surface);

    /// Around the painting of a frame. `endFrame` answers whether the frame lacks a surface on its way back.
    void beginFrame();
    bool endFrame();
    /// For a surface that a frame wants while it is out of video memory.
    void noteLacking() { ++_lacking; }
    /// The pixels of a texture of its own, for parking; nothing for a shared page, or where the GPU can't give them.
    std::optional<platform::Bitmap> readBack(const Slot& slot);
    /// For a surface that a frame wants while its pixels are out of video memory; see `Surface::bringBack`.
    bool bringBack(const Surface& surface);
    bool isLost() const { return _graphics.isLost(); }
    /// Takes out of video memory what the last frame did not draw and no frame has drawn for `UNSEEN_MS`, and has
    /// a frame made when a picture whose decode failed may be tried again. Answers when to ask again, if anything
    /// that may leave is still held or anything waits to be tried. While the context is lost it does nothing: the
    /// frame that follows its return looks again.
    std::optional<platform::Milliseconds> putAwayUnseen();

    /// The context is back and empty: every bitmap has to be stored again.
    platform::Signal<> emptied;
    /// For the owner of a bitmap to say that it is back.
    platform::Signal<> refilled;
    platform::Signal<> densityChanged;

private:
    struct Page {
        platform::TextureId texture = 0;
        ShelfPacker packer;
    };

    Slot storeInPage(const platform::Bitmap& bitmap);

    platform::Graphics& _graphics;
    const platform::Clock& _clock;
    /// Those that may leave video memory.
    std::vector<Surface*> _reloadable;
    platform::Milliseconds _lastFrame = -1;
    std::uint64_t _frames = 0;
    bool _inFrame = false;
    int _lacking = 0;
    bool _halfDensityEnough = false;
    std::vector<Page> _pages;
    std::uint64_t _lastSerial = 0;
    std::uint64_t _lostSerial = 0;
    platform::Handle _restored;
};

}  // namespace engine
