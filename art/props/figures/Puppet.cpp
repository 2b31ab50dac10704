/*
 * Builds a character from one sketch per bone and moves it by keyed tracks. The movements are used
 * in two ways: idleFrames() poses and paints the parts here, while armatureXml() writes bones,
 * parts and keys as text for a player to animate. skeletalFile() packs the parts and embeds that
 * text in the PNG beside their regions. Positions are given for a square of SIDE units and
 * multiplied by the zoom when used.
 */
#include "props/figures/Puppet.h"

#include "packer/Atlas.h"
#include "packer/Encode.h"
#include "props/draw/Noise.h"

#include <zlib.h>

#include <map>

namespace art::props {
namespace {

constexpr double SIDE = 100;
constexpr double FRAME_RATE = 15;

/// Each bone carries one part; they are drawn in this order.
struct Bone {
    std::string name;
    /// Parts that all characters share have a drawing of this name.
    bool shared;
    // Such a part first follows the head's pose and then its own.
    bool onHead;
    // The point in the drawing's square round which the part turns and stretches.
    Point pivot;
    // Applies when a movement has no track for the bone. It is 0 for grin and squint, which
    // therefore stay hidden in IDLE.
    double restingAlpha;
};

// Both the head's pivot and the origin of the parts on it, so the two must stay equal.
constexpr Point NECK{50, 74};

// The puppet's parts are built in this order, and idleFrames() pairs them with the bones by index.
const std::vector<Bone> BONES{{"ground", true, false, {50, 50}, 1}, {"body", false, false, {50, 95}, 1},
                              {"head", false, false, NECK, 1},      {"grin", true, true, {50, 64}, 0},
                              {"eyes", false, true, {50, 50}, 1},   {"squint", true, true, {50, 50}, 0},
                              {"nose", false, true, {50, 60}, 1},   {"hat", false, true, {50, 36}, 1}};

// The defaults are the resting pose, so a key written as {3} means at rest at 3 seconds. A
// negative y moves up.
struct Key {
    double time = 0;
    double y = 0;
    double rotation = 0;
    double scaleY = 1;
    double alpha = 1;
};

// Keys must be in order of time, because poseAt() takes the first later one. IDLE begins and ends
// at rest, so it can repeat without a jump.
struct Movement {
    std::string name;
    double duration;
    std::map<std::string, std::vector<Key>> tracks;
};

// clang-format off
const Movement IDLE{"idle", 3, {
    {"head", {{0}, {0.8, 0.8, 4}, {2.2, 0.4, -4}, {3}}},
    {"hat", {{0}, {1, 0, 2.5}, {2.4, 0, -2.5}, {3}}},
    {"nose", {{1.9}, {2.1, -0.8, 3}, {2.3, -0.8, -3}, {2.5}}},
    {"eyes", {{1.2}, {1.3333, 0, 0, 0.1}, {1.5}}}}};

// The eyes flatten and fade out by 0.12 while the squint fades in from 0.05, so one replaces the
// other; at the end they change back.
const Movement LAUGH{"laugh", 1.6, {
    {"head", {{0}, {0.2, -3, -7}, {0.35, 1, -3}, {0.5, -3, -7}, {0.65, 1}, {0.8, -3, 6}, {0.95, 1, 3}, {1.1, -2, 6}, {1.6}}},
    {"hat", {{0}, {0.3, -4, -6}, {0.45}, {0.6, -4, 4}, {0.75}, {0.9, -4, 6}, {1.05}, {1.2, -2}, {1.6}}},
    {"grin", {{0, 0, 0, 0.3, 0}, {0.15}, {0.35, 0, 0, 0.7}, {0.5}, {0.65, 0, 0, 0.7}, {0.8}, {0.95, 0, 0, 0.7}, {1.1},
              {1.4, 0, 0, 0.7}, {1.6, 0, 0, 0.3, 0}}},
    {"nose", {{0}, {0.2, -1.5}, {1.3, -1.5}, {1.6}}},
    {"eyes", {{0}, {0.12, 0, 0, 0.1, 0}, {1.45, 0, 0, 0.1, 0}, {1.6}}},
    {"squint", {{0.05, 0, 0, 1, 0}, {0.12}, {1.45}, {1.52, 0, 0, 1, 0}}}}};
// clang-format on

Key poseAt(const Movement& movement, const Bone& bone, double time) {
    const auto track = movement.tracks.find(bone.name);
    if (track == movement.tracks.end()) return {.alpha = bone.restingAlpha};
    Key before = track->second.front();
    for (const Key& after : track->second) {
        // Eases between the keys on either side of `time`. For the head in IDLE at 0.4, halfway
        // from 0 to 0.8, y is 0.4 and the rotation 2. Before the first key, smoothStep's clamp
        // holds that key's pose; the second test skips the first key itself, which would mean
        // dividing by zero.
        if (after.time > time && after.time > before.time) {
            const double share = smoothStep(before.time, after.time, time);
            const auto between = [&](double Key::*value) {
                return before.*value + (after.*value - before.*value) * share;
            };
            return {time, between(&Key::y), between(&Key::rotation), between(&Key::scaleY), between(&Key::alpha)};
        }
        before = after;
    }
    // Past the last key its pose holds.
    return before;
}

std::string numbers(std::initializer_list<std::pair<const char*, double>> attributes) {
    std::string text;
    for (const auto& [name, value] : attributes) text += std::string(" ") + name + "=\"" + numberText(value) + '"';
    return text;
}

std::string withTextChunk(std::string png, const std::string& keyword, const std::string& text) {
    // The closing IEND chunk has no data: four bytes each for length, type and checksum. The new
    // chunk must go before it.
    constexpr size_t END_CHUNK_SIZE = 12;
    const auto bigEndian = [](unsigned long value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const std::string body = "tEXt" + keyword + '\0' + text;
    const unsigned long checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    // A PNG chunk's length leaves out the four bytes of its type, but its checksum covers them.
    return png.insert(png.size() - END_CHUNK_SIZE, bigEndian(body.size() - 4) + body + bigEndian(checksum));
}

}  // namespace

Sketch drawMedallion(const SvgSheet& sheet, Colour colour, double zoom) {
    Sketch medallion(SIDE * zoom, SIDE * zoom);
    const Canvas canvas = medallion.canvas();
    // The disc lies beneath the sheet's drawing and shows where that is transparent. Lengths are
    // multiplied by the zoom because the canvas knows nothing of it.
    traceCircle(canvas.get(), medallion.centre(), 47 * zoom);
    fill(canvas.get(), colour);
    return medallion.place(sheet.draw("medallion", SIDE, SIDE, zoom), medallion.centre());
}

Puppet::Puppet(const SvgSheet& sheet, std::string name, Colour ground, double zoom)
    : _name(std::move(name)), _zoom(zoom) {
    for (const Bone& bone : BONES) {
        // Uses `_name`, since `name` has been moved from. Shared parts have no prefix: grin, but
        // Cat-head.
        const std::string drawing = bone.shared ? bone.name : _name + '-' + bone.name;
        _parts.push_back({bone.name, bone.name == "ground" ? drawMedallion(sheet, ground, zoom)
                                                           : sheet.draw(drawing, SIDE, SIDE, zoom)});
    }
}

Sketches Puppet::idleFrames() const {
    const Bone& head = *std::find_if(BONES.begin(), BONES.end(), [](const Bone& bone) { return bone.name == "head"; });
    Sketches frames;
    // Three seconds at 15 a second make 45 frames, 0 to 44. The pose at 3 seconds equals the first
    // and is left out, so the loop doesn't pause.
    while (static_cast<double>(frames.size()) < IDLE.duration * FRAME_RATE) {
        const double time = static_cast<double>(frames.size()) / FRAME_RATE;
        Sketch frame(SIDE * _zoom, SIDE * _zoom);
        for (size_t i = 0; i < BONES.size(); ++i) {
            // A fresh canvas for each part drops the transformations of the one before.
            const Canvas canvas = frame.canvas();
            const auto follow = [&](const Bone& bone) {
                const Key pose = poseAt(IDLE, bone, time);
                // Moves the pivot to the origin, stretches and turns the part there, and moves it
                // back with the pose's y added.
                cairo_translate(canvas.get(), bone.pivot.x * _zoom, (bone.pivot.y + pose.y) * _zoom);
                cairo_rotate(canvas.get(), pose.rotation / 360 * TURN);
                cairo_scale(canvas.get(), 1, pose.scaleY);
                cairo_translate(canvas.get(), -bone.pivot.x * _zoom, -bone.pivot.y * _zoom);
                return pose.alpha;
            };
            if (BONES[i].onHead) follow(head);
            // follow() runs before paintOn() begins, so the canvas is already posed when the part
            // is painted.
            _parts[i].sketch.paintOn(canvas.get(), follow(BONES[i]));
        }
        frames.push_back({frameName(_name, frames.size()), std::move(frame)});
    }
    return frames;
}

std::string Puppet::armatureXml() const {
    std::string xml =
        "<armature name=\"" + _name + '"' + numbers({{"width", SIDE * _zoom}, {"height", SIDE * _zoom}}) + ">\n";
    for (const Bone& bone : BONES) {
        // A bone's place is relative to its parent, or to the middle of the square. The hat is at
        // 36 - 74 = -38, or -24.32 at a zoom of 0.64.
        const Point origin = bone.onHead ? NECK : Point{SIDE / 2, SIDE / 2};
        xml += "<bone name=\"" + bone.name + (bone.onHead ? "\" parent=\"head\"" : "\"") +
               numbers({{"x", (bone.pivot.x - origin.x) * _zoom},
                        {"y", (bone.pivot.y - origin.y) * _zoom},
                        {"alpha", bone.restingAlpha}}) +
               "/>\n";
    }
    for (const Bone& bone : BONES) {
        // Drawings fill the whole square, so shifting one by minus its pivot puts the pivot on the
        // bone.
        xml += "<part bone=\"" + bone.name + "\" region=\"" + bone.name + '"' +
               numbers({{"x", -bone.pivot.x * _zoom}, {"y", -bone.pivot.y * _zoom}}) + "/>\n";
    }
    for (const Movement* movement : {&IDLE, &LAUGH}) {
        xml += "<animation name=\"" + movement->name + '"' + numbers({{"duration", movement->duration}}) + ">\n";
        for (const auto& [bone, keys] : movement->tracks) {
            xml += "<track bone=\"" + bone + "\">\n";
            for (const Key& key : keys) {
                xml += "<key" +
                       numbers({{"time", key.time},
                                {"y", key.y * _zoom},
                                {"rotation", key.rotation},
                                {"scaleY", key.scaleY},
                                {"alpha", key.alpha}}) +
                       "/>\n";
            }
            xml += "</track>\n";
        }
        xml += "</animation>\n";
    }
    return xml + "</armature>\n";
}

std::string Puppet::skeletalFile(double density) const {
    const PackedAtlas packed = pack(_parts, density);
    // The skeleton is the region list under another name, with the armature at its end.
    const std::string& list = packed.regionList;
    // Replaces the root's name: the first space ends it, and the last closing tag is the root's.
    // The list must therefore start with a root element that has attributes.
    const size_t start = list.find(' ');
    const std::string xml =
        "<skeleton" + list.substr(start, list.rfind("</") - start) + armatureXml() + "</skeleton>\n";
    return withTextChunk(encodePng(packed.texture), "skeleton", xml);
}

}  // namespace art::props
