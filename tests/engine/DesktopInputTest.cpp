/*
 * Checks that a window which goes away and comes back is told as one `false` and one `true`,
 * whichever events announce it. The events go into SDL's queue, are polled from it and handed to
 * SdlInput, and the outcome is read from the device's activeChanged signal, which the fixture
 * records in `changes`.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/SystemClock.h"
#include "platform/desktop/SdlInput.h"
#include "support/FakeDevice.h"

namespace {

using namespace platform;

/// A real window without a display, whose events go through SDL's own queue to the input that the client reads them
/// with.
class DesktopInput : public testing::Test {
protected:
    /// Puts these window events into SDL's queue, and hands the input all that the queue holds.
    void send(const std::vector<SDL_WindowEventID>& events) {
        for (const SDL_WindowEventID id : events) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            // Names the window whose GL context is current, so the fixture's window must be the
            // current one.
            event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
            event.window.event = static_cast<Uint8>(id);
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
        // Polling also gathers what SDL has raised itself, so real events of the window arrive
        // along with the pushed ones.
        for (SDL_Event event; SDL_PollEvent(&event);) input.handle(event);
    }

    static bool withoutDisplay() { return ::setenv("SDL_VIDEODRIVER", "offscreen", 1) == 0; }

    // Members are built in the order they are declared, so this sets the video driver before
    // `window` starts SDL's video.
    bool _withoutDisplay = withoutDisplay();
    SystemClock clock;
    SdlWindow window{clock, PixelSize{320, 200}};
    support::FakeDevice device{{}};
    SdlInput input{window, device};
    std::vector<bool> changes;
    Handle listener = device.activeChanged.connect([this](bool active) { changes.push_back(active); });
};

TEST_F(DesktopInput, AWindowThatComesBackIsDrawnAgainWhicheverWayItsManagerSaysSo) {
    // Empties the queue of the events from the window's opening, which would otherwise mix with
    // the first case.
    send({});
    ASSERT_TRUE(changes.empty()) << "the window's opening is no return";
    const struct {
        const char* name;
        std::vector<SDL_WindowEventID> away;
        std::vector<SDL_WindowEventID> back;
    } cases[] = {
        {"restored", {SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_RESTORED}},
        {"maximized", {SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_MAXIMIZED}},
        {"only shown", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT_SHOWN}},
        {"only exposed", {SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_EXPOSED}},
        {"all of them",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN},
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED}},
        {"hidden, not minimised", {SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED}},
    };
    for (const auto& [name, away, back] : cases) {
        SCOPED_TRACE(name);
        send(away);
        // Minimised and hidden together must still give a single change.
        EXPECT_EQ(changes, std::vector{false});
        send(back);
        EXPECT_EQ(changes, (std::vector{false, true}));
        // The window lives through all cases, so each one starts from the active state that the
        // case before has left.
        changes.clear();
    }
}

}  // namespace
