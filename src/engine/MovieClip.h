#pragma once

#include "engine/Image.h"

namespace engine {

/// An image that steps through a list of frames. It starts stopped, on the first one.
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<Texture> frames, double framesPerSecond = 15);

    std::size_t frameCount() const { return _frames.size(); }
    std::size_t currentFrame() const { return _current; }
    /// An index past the end means the last frame.
    void setCurrentFrame(std::size_t index);

    /// Runs the frames in a loop, on the engine's clock, whenever the clip is in sight.
    void play();
    void stop();
    bool isPlaying() const { return _playing; }

protected:
    void paint(Painter& painter) override;

private:
    void advance();

    std::vector<Texture> _frames;
    double _framesPerSecond;
    std::size_t _current = 0;
    bool _playing = false;
    bool _seen = false;  ///< Painted since the last step.
    Handle _ticker;
};

}  // namespace engine
