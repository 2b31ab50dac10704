/*
 * Plays a window without a screen: it stores what the program sets, counts frames, and remembers
 * when the next one is wanted. The program asks through `wakeIn`; whoever drives the window reads
 * `nextFrame` and calls `runFrame` when that time has come.
 */
#pragma once

#include <algorithm>

#include "platform/Window.h"
#include "support/FakeClock.h"

namespace support {

class FakeWindow final : public platform::Window {
public:
    static constexpr platform::Milliseconds FRAME_TIME = 1000.0 / 60;

    FakeWindow(const FakeClock& clock, platform::PixelSize size) : screen(size), _clock(clock), _size(size) {}

    platform::PixelSize size() const override { return _size; }
    float pixelRatio() const override { return ratio; }
    platform::PixelSize screenSize() const override { return screen; }
    bool isFullScreen() const override { return _fullScreen; }
    void setFullScreen(bool on) override { _fullScreen = on; }
    void setHandCursor(bool on) override { handCursor = on; }
    void wakeIn(platform::Milliseconds delay) override {
        // The earliest request wins. A delay of 0 means one frame time ahead, so a program that
        // asks again in every frame still lets time pass; a delay of 0.0001 becomes 0.001.
        _nextFrame = std::min(_nextFrame, _clock.now() + (delay > 0 ? std::max(delay, MIN_DELAY) : FRAME_TIME));
    }
    void present() override { ++presented; }

    void resize(platform::PixelSize size) {
        // Set before the signal, so that listeners who ask for the size get the new one.
        _size = size;
        resized.emit();
    }
    /// When the next frame has been asked for; `FakeClock::NEVER` while the loop would sleep.
    platform::Milliseconds nextFrame() const { return _nextFrame; }
    void runFrame() {
        // Cleared before the frame is emitted: a request made during the frame must stand, and
        // clearing afterwards would lose it.
        _nextFrame = FakeClock::NEVER;
        ++frames;
        frame.emit();
    }

    platform::PixelSize screen;
    float ratio = 1;
    bool handCursor = false;
    int frames = 0;
    // Can differ from `frames`, as running a frame doesn't present by itself.
    int presented = 0;

private:
    /// A delay lost in rounding must still move the clock.
    static constexpr platform::Milliseconds MIN_DELAY = 0.001;

    const FakeClock& _clock;
    platform::PixelSize _size;
    bool _fullScreen = false;
    platform::Milliseconds _nextFrame = FakeClock::NEVER;
};

}  // namespace support
