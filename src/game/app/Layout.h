#pragma once

#include <string_view>
#include <vector>

#include "engine/Image.h"

namespace game {

class View;

/// Turns templates into trees of images and groups. Every group and holder is a `View`, which has the short
/// ways to find and wire the parts.
class Layout {
public:
    Layout() = delete;

    /// Builds the whole template into `target`, or the inside of its top-level `part`.
    static void restore(std::string_view templateName, engine::Node& target, std::string_view part = {});

    /// The direct child of that name if it is an image, else null.
    static engine::Image* getChild(std::string_view name, const engine::Node& parent);
    /// The direct child of that name if it is a group or a holder, else null.
    static View* getSprite(std::string_view name, const engine::Node& parent);

    /// Adds a deep copy of `source`'s images and groups to `target`; texts, buttons and the like are left out.
    static void copySprite(const engine::Node& source, engine::Node& target);
    /// Adds a copy of each image that is not null, placed relative to the first of them.
    static void copyChildren(const std::vector<const engine::Image*>& images, engine::Node& target);
};

}  // namespace game
