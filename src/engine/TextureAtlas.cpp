/*
 * Turns an XML list of regions into named textures that share one picture's surface. Text goes
 * through `parse` to `fromXml`, which has `readRegion` check and measure each element; one bad
 * region rejects the whole atlas. Lookups afterwards only read the map, whose sorted keys also
 * serve searches by prefix.
 */
#include "engine/TextureAtlas.h"

#include "engine/Surface.h"
#include "engine/Xml.h"

namespace engine {
namespace {

std::optional<Region> readRegion(const Xml& element, float atlasDensity, const Rect& picture) {
    Region region{
        .texels = {element.number("x"), element.number("y"), element.number("width"), element.number("height")},
        .density = element.number("density", atlasDensity)};
    const Rect& texels = region.texels;
    if (region.density <= 0 || texels.width < 0 || texels.height < 0 || !picture.contains(texels)) return std::nullopt;

    const std::vector<float> size = element.numbers("size");
    const std::vector<float> offset = element.numbers("offset");
    const std::vector<float> insets = element.numbers("insets");
    // An absent attribute takes its default, but one that is present must have its exact count of
    // numbers, which also keeps the indexing below in range.
    if ((element.has("size") && size.size() != 2) || (element.has("offset") && offset.size() != 2) ||
        (element.has("insets") && insets.size() != 4)) {
        return std::nullopt;
    }
    // Without a size, the nominal one follows from the density: 64 by 32 texels at density 2 make
    // 32 by 16 units.
    region.size =
        size.empty() ? Size{texels.width / region.density, texels.height / region.density} : Size{size[0], size[1]};
    if (!offset.empty()) region.offset = {offset[0], offset[1]};
    if (!insets.empty()) region.insets = Insets{insets[0], insets[1], insets[2], insets[3]};
    return region;
}

}  // namespace

std::optional<TextureAtlas> TextureAtlas::parse(const Texture& picture, std::string_view regionList) {
    const auto xml = Xml::parse(regionList);
    return xml && xml->name() == "atlas" ? fromXml(picture, *xml) : std::nullopt;
}

std::optional<TextureAtlas> TextureAtlas::fromXml(const Texture& picture, const Xml& regionList) {
    if (!picture) return std::nullopt;
    TextureAtlas atlas;
    for (const Xml* element : regionList.children("region")) {
        const auto region = readRegion(*element, regionList.number("density", 1), picture.surface()->extent());
        if (!region) return std::nullopt;
        // `emplace` keeps the first of two regions with one name.
        atlas._regions.emplace(element->attribute("name"), picture.withRegion(*region));
    }
    return atlas;
}

Texture TextureAtlas::texture(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? Texture() : found->second;
}

std::vector<Texture> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<Texture> found;
    for (const std::string& name : names(prefix)) found.push_back(texture(name));
    return found;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> found;
    // Names with one prefix are neighbours in the sorted map, so the walk ends at the first
    // mismatch; an empty prefix matches every name.
    for (auto entry = _regions.lower_bound(prefix); entry != _regions.end() && entry->first.starts_with(prefix);
         ++entry) {
        found.push_back(entry->first);
    }
    return found;
}

}  // namespace engine
