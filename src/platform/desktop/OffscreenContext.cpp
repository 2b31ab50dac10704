/*
 * Sets up an EGL context that draws into an off-screen buffer. The constructor opens the display,
 * picks a format, makes the context and ends in `resize()`, which creates the surface and makes
 * both current on the calling thread. Later calls of `resize()` keep the context and change the
 * surface alone.
 */
#include "platform/desktop/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace platform {
namespace {

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("no off-screen OpenGL ES 2 context: EGL error " + std::to_string(eglGetError()));
}

}  // namespace

OffscreenContext::OffscreenContext(PixelSize size)
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    // clang-format off
    constexpr EGLint FORMAT[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE};
    // clang-format on
    constexpr EGLint VERSION[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    EGLint found = 0;
    // `eglChooseConfig` also succeeds when nothing matches, hence the check of `found`.
    require(eglInitialize(_display, nullptr, nullptr) && eglChooseConfig(_display, FORMAT, &_config, 1, &found) &&
            found > 0);
    _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, VERSION);
    require(_context != EGL_NO_CONTEXT);
    resize(size);
}

// The display belongs to the process and stays: ending it would unload the driver under any other context.
OffscreenContext::~OffscreenContext() {
    // Released first, because EGL puts off destroying a context or surface that is still current.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(_display, _surface);
    eglDestroyContext(_display, _context);
    eglReleaseThread();
}

void OffscreenContext::resize(PixelSize size) {
    const EGLint sides[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(_display, _config, sides);
    require(surface != EGL_NO_SURFACE && eglMakeCurrent(_display, surface, surface, _context));
    // The old surface goes after the new one is current; on the first call there is none.
    if (_surface) eglDestroySurface(_display, _surface);
    _surface = surface;
}

}  // namespace platform
