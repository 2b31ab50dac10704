#pragma once

#include "engine/Node.h"

namespace engine {
class Image;
class TextureAtlas;
}  // namespace engine

namespace game {

/// Finds and loads what the table's owner has chosen: the background, which it shows, and the board skin.
class TableDecor : public engine::Node {
public:
    /// `stageOrigin` is the stage's top-left corner in the parent's coordinates.
    explicit TableDecor(engine::Point stageOrigin);

    /// The previous background stays until this one has come, and when it does not come.
    void showBackground(int itemId);
    /// `apply` runs at once for a skin that was loaded before. It never runs for a table that has been left, nor
    /// when no skin can be had at all.
    void loadSkin(int itemId, std::function<void(const engine::TextureAtlas&)> apply);

private:
    void loadedBackground(std::shared_ptr<engine::Image> picture);

    std::string _currentBackground;
    engine::Handle _backgroundLoad;
    engine::Handle _skinLoad;
};

}  // namespace game
