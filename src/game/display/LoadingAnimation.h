#pragma once

#include <vector>

#include "engine/Image.h"
#include "engine/TextureAtlas.h"

namespace game {

/// The splash's progress bar, with a row of checkers that hop beneath it for as long as it is shown.
class LoadingAnimation : public engine::Node {
public:
    explicit LoadingAnimation(const engine::TextureAtlas& atlas);

    /// From 0 to 1.
    void setProgress(float share);
    float progress() const { return _progress; }
    /// Shows or hides it; a hidden one does not move.
    void setRunning(bool running);

private:
    float restingY() const;
    void hop();

    engine::Image& _fill;
    std::vector<engine::Image*> _checkers;
    float _progress = 0;
    platform::Handle _ticker;
};

}  // namespace game
