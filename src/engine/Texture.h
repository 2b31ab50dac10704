#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Geometry.h"
#include "platform/Handle.h"
#include "platform/Types.h"

namespace engine {

class Surface;

/// The borders of a nine-slice, which keep their size while the middle stretches.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Where a picture lies among the texels of its file, and how it is measured; see docs/content-formats.md.
struct Region {
    Rect texels;
    float density = 1;  ///< Texels per unit.
    Size size;          ///< The nominal size.
    Point offset;       ///< Where the texels start, from the nominal box's corner.
    std::optional<Insets> insets;

    bool operator==(const Region&) const = default;
};

struct DecodeOptions {
    float density = 1;
    /// Above 0, a picture is halved until its longer side has at most this many texels; its nominal size stays.
    /// Pictures that are shown small then look smooth and share pages of video memory.
    int maxSide = 0;
    /// The picture may leave video memory while no frame draws it, and is decoded again from its file's bytes,
    /// which it keeps, before a frame shows it again.
    bool reloadable = false;
    /// For a picture that is decoded only once: while no frame draws it, its pixels may wait in main memory
    /// instead of video memory, and they go back within the frame that wants them.
    bool parkable = false;
    /// An opaque picture is held in dithered RGB565, at half the memory; one with any transparency is not.
    bool opaque = false;
};

/// A picture in video memory, or a region of one. It is cheap to copy; the memory is freed with the last copy.
/// A default-constructed texture is empty and draws nothing.
class Texture {
public:
    Texture() = default;

    /// Decodes a PNG, JPEG or WebP file; `done` runs later, with an empty texture if the file is broken or too
    /// large. The file's bytes are kept, to bring the picture back after a lost graphics context.
    static platform::Handle decode(platform::Bytes file, std::function<void(Texture)> done, DecodeOptions options = {});

    /// Another region of the same file.
    Texture withRegion(const Region& region) const { return {_surface, region}; }

    explicit operator bool() const { return _surface != nullptr; }
    Size size() const { return _region.size; }
    float width() const { return _region.size.width; }
    float height() const { return _region.size.height; }
    const Region& region() const { return _region; }
    const Surface* surface() const { return _surface.get(); }

    bool operator==(const Texture&) const = default;

private:
    Texture(std::shared_ptr<const Surface> surface, const Region& region)
        : _surface(std::move(surface)), _region(region) {}

    std::shared_ptr<const Surface> _surface;
    Region _region;
};

}  // namespace engine
