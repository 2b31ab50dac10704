/*
 * Turns a PNG that carries an XML description into rigs from which figures are built. `decode`
 * takes the text out of the file, has the picture decoded, and then `parse` cuts the picture into
 * an atlas and reads one rig per armature element. Whatever fails on the way, such as an unknown
 * bone or region, fails the whole skeleton, not just its part. The rigs are shared and constant,
 * so figures built from them hold no copies.
 */
#include "engine/Skeleton.h"

#include <algorithm>

#include "engine/Armature.h"
#include "engine/TextureAtlas.h"
#include "engine/Xml.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

/// Every animation has a track for every bone, so a file must not choose their numbers freely.
constexpr std::size_t MAX_BONES = 256;
// With the limit on bones, a rig has at most 256 * 64 = 16384 tracks.
constexpr std::size_t MAX_ANIMATIONS = 64;

/// The text of the PNG's "skeleton" chunk, or "".
std::string_view descriptionIn(std::string_view png) {
    constexpr auto SIGNATURE = "\x89PNG\r\n\x1a\n"sv;
    // The literal's suffix counts the zero, so a longer keyword that merely begins the same
    // doesn't match.
    constexpr auto KEYWORD = "skeleton\0"sv;
    constexpr std::size_t FRAMING = 12;  // A chunk's length, type and checksum.
    if (!png.starts_with(SIGNATURE)) return {};
    png.remove_prefix(SIGNATURE.size());
    while (png.size() >= FRAMING) {
        std::size_t length = 0;
        // The length is stored with its highest byte first. Without the cast, a byte from 0x80 up
        // could be negative and set all the higher bits.
        for (const char byte : png.substr(0, 4)) length = length << 8 | static_cast<unsigned char>(byte);
        // Subtracting here can't wrap, as the loop's condition holds at least `FRAMING` bytes.
        if (length > png.size() - FRAMING) break;
        const std::string_view data = png.substr(8, length);
        if (png.substr(4, 4) == "tEXt" && data.starts_with(KEYWORD)) return data.substr(KEYWORD.size());
        png.remove_prefix(FRAMING + length);
    }
    return {};
}

/// The element's pose on top of `base`.
Pose readPose(const Xml& element, const Pose& base) {
    // Offsets and turns add, scales multiply, and alpha replaces the base's. On a rest pose turned
    // by 30 degrees with scale 2, a key of 15 degrees and scale 0.5 gives 45 degrees, in radians,
    // and scale 1.
    return {base.x + element.number("x"),
            base.y + element.number("y"),
            base.rotation + element.number("rotation") * PI / 180,
            base.scaleX * element.number("scaleX", 1),
            base.scaleY * element.number("scaleY", 1),
            std::clamp(element.number("alpha", base.alpha), 0.0F, 1.0F)};
}

// Nothing stands for holding the pose. A name not listed here eases in and out.
std::optional<Easing> easingNamed(std::string_view name) {
    if (name == "step") return std::nullopt;
    if (name == "linear") return Easing::LINEAR;
    if (name == "in") return Easing::IN;
    return name == "out" ? Easing::OUT : Easing::IN_OUT;
}

// Of bones with the same name, the first is found.
std::optional<std::size_t> boneNamed(const Rig& rig, std::string_view name) {
    for (std::size_t i = 0; i < rig.bones.size(); ++i) {
        if (rig.bones[i].name == name) return i;
    }
    return std::nullopt;
}

// The rig's bones must have been read already: they give the number of tracks and the rest poses.
// A bone without a track keeps an empty list.
std::optional<Rig::Animation> readAnimation(const Xml& element, const Rig& rig) {
    Rig::Animation animation{element.attribute("name"), element.number("duration"), {}};
    if (animation.duration <= 0) return std::nullopt;
    animation.tracks.resize(rig.bones.size());
    for (const Xml* track : element.children("track")) {
        const auto bone = boneNamed(rig, track->attribute("bone"));
        if (!bone) return std::nullopt;
        std::vector<Rig::Key>& keys = animation.tracks[*bone];
        for (const Xml* key : track->children("key")) {
            const float time = key->number("time");
            // Keys must come in order of time, though two may share one. Several tracks for one
            // bone fill the same list, so the order holds across them too.
            if (!keys.empty() && time < keys.back().time) return std::nullopt;
            keys.push_back({time, readPose(*key, rig.bones[*bone].rest), easingNamed(key->attribute("easing"))});
        }
    }
    return animation;
}

std::optional<Rig> readRig(const Xml& element, const TextureAtlas& atlas) {
    Rig rig{.name = element.attribute("name"), .size = {element.number("width"), element.number("height")}};
    for (const Xml* bone : element.children("bone")) {
        const std::string& parentName = bone->attribute("parent");
        const auto parent = parentName.empty() ? std::nullopt : boneNamed(rig, parentName);
        // Only bones read so far are searched, so a parent that comes later, or a bone naming
        // itself as parent, is refused. This keeps parents before children and rules out cycles.
        if ((!parent && !parentName.empty()) || rig.bones.size() == MAX_BONES) return std::nullopt;
        rig.bones.push_back({bone->attribute("name"), parent, readPose(*bone, {})});
    }
    for (const Xml* part : element.children("part")) {
        const auto bone = boneNamed(rig, part->attribute("bone"));
        const Texture texture = atlas.texture(part->attribute("region"));
        if (!bone || !texture) return std::nullopt;
        rig.parts.push_back({*bone, texture, {part->number("x"), part->number("y")}});
    }
    for (const Xml* described : element.children("animation")) {
        auto animation = readAnimation(*described, rig);
        if (!animation || rig.animations.size() == MAX_ANIMATIONS) return std::nullopt;
        rig.animations.push_back(std::move(*animation));
    }
    return rig;
}

}  // namespace

Handle Skeleton::decode(platform::Bytes png, std::function<void(std::optional<Skeleton>)> done) {
    // Copied because the view points into `png`, which the next statement moves away.
    std::string description(descriptionIn(png));
    return Texture::decode(std::move(png), [description = std::move(description), done = std::move(done)](
                                               const Texture& picture) { done(parse(picture, description)); });
}

std::optional<Skeleton> Skeleton::parse(const Texture& picture, std::string_view description) {
    const auto xml = Xml::parse(description);
    const auto atlas = xml ? TextureAtlas::fromXml(picture, *xml) : std::nullopt;
    if (!atlas) return std::nullopt;
    Skeleton skeleton;
    for (const Xml* element : xml->children("armature")) {
        auto rig = readRig(*element, *atlas);
        if (!rig) return std::nullopt;
        skeleton._rigs.push_back(std::make_shared<const Rig>(std::move(*rig)));
    }
    // A decoded skeleton thus has at least one rig, so asking for the first one succeeds.
    if (skeleton._rigs.empty()) return std::nullopt;
    return skeleton;
}

std::shared_ptr<Armature> Skeleton::buildArmature(std::string_view name) const {
    for (const auto& rig : _rigs) {
        if (name.empty() || rig->name == name) return std::make_shared<Armature>(rig);
    }
    return nullptr;
}

}  // namespace engine
