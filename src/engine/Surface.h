#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>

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

/// Owns one bitmap's place in video memory, and knows where its pixels are while they are out of it.
class Surface {
public:
    /// How many times in a row the reloader is asked before the pixels are given up for good.
    static constexpr int MOST_TRIES = 4;
    /// How long after the first failure the reloader is asked again; the wait doubles with each failure.
    static constexpr platform::Milliseconds RETRY_MS = 1000;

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
    /// The pixels that `reload` was asked for can't be had: frames no longer wait for them. Pixels still held stay;
    /// missing ones are asked for again when a frame wants them after a while, up to `MOST_TRIES` times in all.
    void giveUp();
    /// Out of video memory, till `reload` brings the pixels back or a frame wants the parked ones.
    void putAway();
    /// Whether its pixels are anywhere but in video memory: parked, put away, on their way back, or given up.
    bool isPutAway() const { return !std::holds_alternative<InVideo>(_where); }
    /// Whether the store may take it out of video memory now.
    bool mayLeave() const;
    /// Whether putting it away reads its pixels back from the GPU.
    bool isParkable() const { return _keeping == Keeping::PARKABLE; }
    /// When the reloader may be asked again after a failure, if it is waiting for that.
    std::optional<platform::Milliseconds> retryAt() const;
    /// The wait after a failure is over: the next frame that wants the pixels asks for them again.
    void endWait();

    /// False before `assign`, for a bitmap without pixels, and after a lost context.
    bool isResident() const;
    /// For drawing: whether the pixels are there. Parked pixels go back at once; a surface that was put away is
    /// asked back, and the store notes that the frame lacks it.
    bool isReadyToDraw() const;
    /// For the store, which holds the surface as its own: a frame wants pixels that are out of video memory.
    /// Parked ones go back at once; the others are asked of the reloader. Answers whether they are back.
    bool bringBack();
    /// When a frame last wanted it, or when it was assigned; on the store's clock.
    platform::Milliseconds lastWanted() const { return _lastWanted; }
    /// The number of the last frame that drew it; see `TextureStore::frameNow`.
    std::uint64_t lastFrameDrawn() const { return _lastFrameDrawn; }

    /// Counts every change of any surface's pixels, place or life. What a frame drew of nodes that have not
    /// changed since holds for the next only while this count stays the same.
    static std::uint64_t changes() { return _changes; }

    /// All its texels.
    const Rect& extent() const { return _extent; }
    const TextureStore::Slot& slot() const { return _slot; }
    /// From texels of the bitmap to coordinates in its texture, 0 to 1.
    Rect uvOf(const Rect& texels) const { return _toUv.mapRect(texels); }

private:
    /// What may become of the pixels while no frame draws them. It is fixed, bar the GPU's refusal to read, once
    /// the owner has said it, and the store holds every surface that is not `FIXED` till its end.
    enum class Keeping {
        FIXED,       ///< They stay in video memory.
        RELOADABLE,  ///< They leave it, and the reloader makes them again.
        PARKABLE,    ///< They leave it for main memory.
        UNREADABLE,  ///< Parkable, but the GPU can't give these pixels back: they stay, till new ones come.
    };

    // Where the pixels are. Only a `RELOADABLE` surface is ever `Away`, `Reloading` or `Waiting`, and only a
    // parkable one `Parked`.
    /// In video memory, or lost with the context until they are assigned again.
    struct InVideo {};
    struct Parked {
        platform::Bitmap pixels;
    };
    /// Nowhere: the reloader is asked when a frame wants them. `failures` counts the tries that have failed.
    struct Away {
        int failures = 0;
    };
    /// Asked for. While nothing has failed, frames lack them till they come; after a failure they draw without.
    struct Reloading {
        int failures = 0;
    };
    /// A try has failed: the reloader is asked again when a frame wants them from `until` on.
    struct Waiting {
        int failures = 0;
        platform::Milliseconds until = 0;
    };
    /// Every try has failed.
    struct GivenUp {};
    using Place = std::variant<InVideo, Parked, Away, Reloading, Waiting, GivenUp>;

    /// Stores a bitmap that is ready for the GPU; the extent stays as it is.
    void place(TextureStore& store, const platform::Bitmap& bitmap);
    /// Enrols it with the store, unless it was already; false without a store.
    bool keep(Keeping keeping);

    std::weak_ptr<TextureStore> _store;
    TextureStore::Slot _slot;
    Rect _extent;
    /// Texels of the extent for each pixel of the bitmap held, on each side: a power of two, since a bitmap is
    /// only ever held halved, and a halved side is rounded up.
    Size _texelsPerPixel{1, 1};
    Matrix _toUv;
    Keeping _keeping = Keeping::FIXED;
    std::function<void()> _reload;
    platform::PixelFormat _format = platform::PixelFormat::RGBA8;
    Place _where;
    mutable platform::Milliseconds _lastWanted = 0;
    mutable std::uint64_t _lastFrameDrawn = 0;
    static inline std::uint64_t _changes = 0;
};

}  // namespace engine
