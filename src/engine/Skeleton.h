#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"
#include "engine/Tween.h"

namespace engine {

class Armature;

struct Pose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
};

/// The bones, pictures and animations of one figure.
struct Rig {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        Pose rest;
    };
    struct Part {
        std::size_t bone = 0;
        Texture texture;
        Point position;
    };
    struct Key {
        float time = 0;
        Pose pose;                     ///< With the rest pose worked in.
        std::optional<Easing> easing;  ///< Nothing: hold until the next key.
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<std::vector<Key>> tracks;  ///< One for each bone.
    };

    std::string name;
    Size size;
    std::vector<Bone> bones;  ///< Parents before their children.
    std::vector<Part> parts;
    std::vector<Animation> animations;
};

/// The figures of one skeletal PNG; see docs/content-formats.md. It is cheap to copy.
class Skeleton {
public:
    /// `done` runs later, with nothing if the picture or its description is broken.
    static platform::Handle decode(platform::Bytes png, std::function<void(std::optional<Skeleton>)> done);

    /// A new figure at rest; "" means the file's first. Null if there is none of that name.
    std::shared_ptr<Armature> buildArmature(std::string_view name = {}) const;

private:
    static std::optional<Skeleton> parse(const Texture& picture, std::string_view description);

    std::vector<std::shared_ptr<const Rig>> _rigs;
};

}  // namespace engine
