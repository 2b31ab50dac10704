#pragma once

#include <cstdint>
#include <vector>

#include "engine/ShelfPacker.h"
#include "platform/Graphics.h"

namespace engine {

/// Video memory. Texts and small pictures share pages, so that many of them fit one draw call.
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

    explicit TextureStore(platform::Graphics& graphics);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    int maxSide() const { return _graphics.maxTextureSide(); }
    /// The bitmap has at least one pixel, and no side over `maxSide`.
    Slot store(const platform::Bitmap& bitmap);
    void release(const Slot& slot);
    /// False for a slot from before a lost context.
    bool holds(const Slot& slot) const { return slot.serial > _lostSerial; }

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
    std::vector<Page> _pages;
    std::uint64_t _lastSerial = 0;
    std::uint64_t _lostSerial = 0;
    platform::Handle _restored;
};

}  // namespace engine
