#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/Driver.h"

namespace gallery {

/// One picture of the gallery.
struct Scene {
    enum class Where { EVERYWHERE, ON_DEVICES, IN_PAGES };

    /// The file's name; it begins with the area, as in "shell-settings".
    std::string name;
    /// Brings a client of its own, prepared but not launched, to the moment of the picture. The stand-in's
    /// sparring players are about, and no daily bonus is due.
    std::function<void(support::Driver& client)> play;
    Where where = Where::EVERYWHERE;
};

/// Each file of scenes/ defines one of these, at namespace scope.
struct Scenes {
    Scenes(std::initializer_list<Scene> scenes);

    /// In the order of their names.
    static const std::vector<Scene>& all();
};

}  // namespace gallery
