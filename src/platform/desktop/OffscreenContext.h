#pragma once

#include "platform/Types.h"

namespace platform {

/// An OpenGL ES 2 context that needs no display, current on this thread while it lives.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` when the machine offers none.
    explicit OffscreenContext(PixelSize size);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    /// Replaces the surface; its picture is lost, the textures stay.
    void resize(PixelSize size);

private:
    void* _display = nullptr;
    void* _config = nullptr;
    void* _context = nullptr;
    void* _surface = nullptr;
};

}  // namespace platform
