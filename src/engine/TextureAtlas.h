#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"

namespace engine {

class Xml;

/// The named regions of one picture; see docs/content-formats.md.
class TextureAtlas {
public:
    /// Nothing if the picture is empty, the list is malformed, or a region lies outside the picture.
    static std::optional<TextureAtlas> parse(const Texture& picture, std::string_view regionList);
    static std::optional<TextureAtlas> fromXml(const Texture& picture, const Xml& regionList);

    bool has(std::string_view name) const { return _regions.contains(name); }
    /// An empty texture if there is no such region.
    Texture texture(std::string_view name) const;
    /// The regions whose names begin with `prefix`, in the order of their names.
    std::vector<Texture> textures(std::string_view prefix = {}) const;
    std::vector<std::string> names(std::string_view prefix = {}) const;

private:
    std::map<std::string, Texture, std::less<>> _regions;
};

}  // namespace engine
