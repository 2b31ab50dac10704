#pragma once

#include "engine/Image.h"

namespace game {

/// A tray: the checkers that a side has borne off, standing on their edges.
class CollectedCheckerSlot : public engine::Node {
public:
    explicit CollectedCheckerSlot(engine::Point corner);

    void changeTexture(const engine::Texture& texture);
    /// How many checkers it shows.
    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int count);

private:
    std::vector<engine::Image*> _images;
    int _currentFrame = 0;
};

}  // namespace game
