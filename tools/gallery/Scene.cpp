/*
 * Gathers the scenes that other files register at start-up into one list, kept sorted by name.
 */
#include "gallery/Scene.h"

#include <algorithm>

namespace gallery {
namespace {

std::vector<Scene>& registry() {
    // Built on first use, so files may register in whatever order their statics are initialised.
    static std::vector<Scene> scenes;
    return scenes;
}

}  // namespace

Scenes::Scenes(std::initializer_list<Scene> scenes) {
    std::vector<Scene>& known = registry();
    known.insert(known.end(), scenes);
    std::sort(known.begin(), known.end(), [](const Scene& a, const Scene& b) { return a.name < b.name; });
}

const std::vector<Scene>& Scenes::all() {
    return registry();
}

}  // namespace gallery
