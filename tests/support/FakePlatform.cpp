/*
 * Moves the fake clock and window on behalf of a test. Input is emitted to the program and then
 * settled. Settling and the passing of time both go through `runDue`, which runs the clock's due
 * calls before any frame, until neither is left.
 */
#include "support/FakePlatform.h"

#include <stdexcept>

#include "platform/Guard.h"

namespace support {

FakePlatform::FakePlatform(FakeSetup setup)
    : _window(_clock, setup.size), _device(std::move(setup.device)), _random(setup.seed) {
    if (setup.page) _page.emplace(_clock, std::move(*setup.page));
}

void FakePlatform::settle() {
    runDue(true);
}

void FakePlatform::advance(platform::Milliseconds span) {
    advanceUntil([] { return false; }, span);
}

bool FakePlatform::advanceUntil(const std::function<bool()>& condition, platform::Milliseconds limit) {
    const platform::Milliseconds end = _clock.now() + limit;
    // Runs before the condition is first asked, so even a `limit` of 0 delivers what is already
    // due.
    runDue(false);
    while (!condition()) {
        if (_clock.now() >= end) return false;
        // Jumps to whatever comes first, so nothing is skipped: with the end at 100, a call at 50
        // and a frame at 16, the clock moves to 16.
        _clock.moveTo(std::min({end, _clock.nextCall(), _window.nextFrame()}));
        runDue(false);
    }
    return true;
}

void FakePlatform::runDue(bool frameOwed) {
    constexpr int MAX_TURNS = 1'000'000;
    for (int turn = 0; turn < MAX_TURNS; ++turn) {
        if (_clock.runDueCalls()) {
            // Calls may have changed what the screen should show, so one frame follows them even
            // if none was asked for.
            frameOwed = true;
        } else if (std::exchange(frameOwed, false) || _window.nextFrame() <= _clock.now()) {
            platform::guarded([this] { _window.runFrame(); });
        } else {
            return;
        }
    }
    // Reached when a million turns haven't run dry, as when a call keeps scheduling another with
    // no delay.
    throw std::logic_error("the program keeps itself busy without letting time pass");
}

void FakePlatform::pointer(Phase phase, float x, float y, int id) {
    // A finger comes down on what the screen shows, which is drawn in the next frame.
    if (phase == Phase::DOWN) settle();
    platform::guarded([&] { _window.pointer.emit({phase, id, x, y}); });
    settle();
}

void FakePlatform::tap(float x, float y) {
    pointer(Phase::DOWN, x, y);
    pointer(Phase::UP, x, y);
}

void FakePlatform::wheel(float x, float y, float notches) {
    platform::guarded([&] { _window.wheel.emit({x, y, notches}); });
    settle();
}

void FakePlatform::type(std::string_view text) {
    platform::guarded([&] { _textInput.type(text); });
    settle();
}

void FakePlatform::press(Key key) {
    platform::guarded([&] { _textInput.press(key); });
    settle();
}

}  // namespace support
