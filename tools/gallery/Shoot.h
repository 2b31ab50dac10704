#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "gallery/Scene.h"

namespace gallery {

struct Format {
    std::string_view name;
    platform::PixelSize size;
    bool inPage = false;
};

/// The dearest first, so that parallel shoots end together.
inline constexpr std::array<Format, 4> FORMATS{
    {{"tablet", {2048, 1536}}, {"desktop", {1440, 960}}, {"phone", {1136, 640}}, {"page", {960, 800}, true}}};

/// The scenes in one size and language.
struct Shoot {
    Format format;
    game::Language::Id language = game::Language::ENGLISH;

    /// Writes `folder`/size/language/scene.png for each scene, and their contact sheet as
    /// `folder`/size/language.png. Prints each flaw that it finds, and answers whether there was none.
    bool run(const std::vector<Scene>& scenes, const std::filesystem::path& folder) const;
};

}  // namespace gallery
