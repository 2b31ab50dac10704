#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Geometry.h"
#include "engine/TextureStore.h"

namespace engine {

/// How a bitmap goes into video memory.
struct Fit {
    /// The bitmap is halved until it fits the GPU and this (0: no limit of the caller's); its texels are still
    /// counted as they were.
    int maxSide = 0;
    /// An opaque bitmap is held in dithered RGB565, at half the memory.
    bool opaque = false;
    /// The texels that the bitmap stands for, when it was decoded smaller than its file; empty: its own.
    platform::PixelSize extent;
};

/// Owns one bitmap's place in video memory.
class Surface {
public:
    Surface();
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// Replaces the pixels.
    void assign(platform::Bitmap bitmap, Fit fit = {});
    void clear();

    /// Lets the store take the pixels out of video memory when no frame has drawn them for a while. `reload` is
    /// then asked, once, when a frame wants them again, and is to `assign` them, or `giveUp`.
    void setReloader(std::function<void()> reload);
    /// Lets the store take the pixels out of video memory into main memory when no frame has drawn them for a
    /// while, for a bitmap that can't be made again; they go back as soon as a frame wants them, in that frame.
    void setParkable();
    /// The pixels that `reload` was asked for can't be had: frames no longer wait for them.
    void giveUp();
    /// Out of video memory, till `reload` brings the pixels back or a frame wants the parked ones.
    void putAway();
    bool isPutAway() const { return _putAway; }
    /// Whether putting it away reads its pixels back from the GPU.
    bool isParkable() const { return _parkable && !_reload; }

    /// False before `assign`, for a bitmap without pixels, and after a lost context.
    bool isResident() const;
    /// For drawing: whether the pixels are there. Parked pixels go back at once; a surface that was put away is
    /// asked back, and the store notes that the frame lacks it.
    bool isReadyToDraw() const;
    /// Puts parked pixels back into video memory; for the store, which holds the surface as its own.
    void unpark();
    /// When a frame last wanted it, or when it was assigned; on the store's clock.
    platform::Milliseconds lastWanted() const { return _lastWanted; }

    /// All its texels.
    const Rect& extent() const { return _extent; }
    const TextureStore::Slot& slot() const { return _slot; }
    /// From texels of the bitmap to coordinates in its texture, 0 to 1.
    Rect uvOf(const Rect& texels) const { return _toUv.mapRect(texels); }

private:
    /// Stores a bitmap that is ready for the GPU; the extent stays as it is.
    void place(TextureStore& store, const platform::Bitmap& bitmap);

    std::weak_ptr<TextureStore> _store;
    TextureStore::Slot _slot;
    Rect _extent;
    Matrix _toUv;
    std::function<void()> _reload;
    bool _parkable = false;
    platform::PixelFormat _format = platform::PixelFormat::RGBA8;
    /// The pixels while they are out of video memory.
    std::optional<platform::Bitmap> _parked;
    bool _putAway = false;
    mutable bool _reloading = false;
    mutable platform::Milliseconds _lastWanted = 0;
};

}  // namespace engine
