#include "engine/MovieClip.h"

#include <algorithm>

#include "engine/Painter.h"
#include "engine/Timers.h"

namespace engine {

MovieClip::MovieClip(std::vector<Texture> frames, double framesPerSecond)
    : _frames(std::move(frames)), _framesPerSecond(framesPerSecond) {
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(std::size_t index) {
    if (_frames.empty()) return;
    _current = std::min(index, _frames.size() - 1);
    setTexture(_frames[_current]);
}

void MovieClip::play() {
    change(_playing, true);
}

void MovieClip::stop() {
    _playing = false;
    _ticker.reset();
}

/// Being painted keeps the clip's timer going, so a clip that is out of sight does not even wake the frame loop.
void MovieClip::paint(Painter& painter) {
    Image::paint(painter);
    if (!_playing || _frames.size() < 2 || !painter.isInSight(contentBounds())) return;
    _seen = true;
    if (!_ticker) _ticker = every(1000 / _framesPerSecond, [this] { advance(); });
}

void MovieClip::advance() {
    if (!std::exchange(_seen, false)) return _ticker.reset();
    setCurrentFrame((_current + 1) % _frames.size());
    invalidate();  // Also when two frames are alike, to be painted again.
}

}  // namespace engine
