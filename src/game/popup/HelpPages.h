#pragma once

#include <span>

#include "engine/TextureAtlas.h"
#include "game/ui/View.h"

namespace game {

/// The column that the help dialog scrolls: the lobby, then each variant's rules, board and bearing off.
class HelpPages : public View {
public:
    /// A text on a picture: the text of a key, and that of a second one on a line of its own.
    struct Caption {
        engine::Rect box;
        std::string_view key;
        std::string_view secondKey = {};
    };

    HelpPages(const engine::TextureAtlas& pictures, float width);

private:
    /// A new group below everything so far.
    View& addSection(std::string name);
    void addHeading(int number, std::string_view key, float height);
    void addRules(int count, float leastHeight);
    void addFigure(const engine::TextureAtlas& pictures, std::string_view name, std::span<const Caption> captions,
                   const TextLook& look);

    float _width;
};

}  // namespace game
