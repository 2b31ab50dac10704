#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "engine/TextureStore.h"

namespace engine {

/// Owns one bitmap's place in video memory.
class Surface {
public:
    Surface();
    ~Surface() { clear(); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// Replaces the pixels. The bitmap is halved until it fits the GPU and `maxSide` (0: no limit of the caller's),
    /// and its texels are still counted as they were.
    void assign(platform::Bitmap bitmap, int maxSide = 0);
    void clear();

    /// False before `assign`, for a bitmap without pixels, and after a lost context.
    bool isResident() const;
    /// All its texels.
    const Rect& extent() const { return _extent; }
    const TextureStore::Slot& slot() const { return _slot; }
    /// From texels of the bitmap to coordinates in its texture, 0 to 1.
    Rect uvOf(const Rect& texels) const { return _toUv.mapRect(texels); }

private:
    std::weak_ptr<TextureStore> _store;
    TextureStore::Slot _slot;
    Rect _extent;
    Matrix _toUv;
};

}  // namespace engine
