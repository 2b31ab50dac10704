#include "props/draw/Publish.h"

#include "packer/Encode.h"

namespace art::props {

PackedAtlas pack(const Sketches& sketches, double density) {
    Atlas atlas(density);
    for (const auto& [name, sketch] : sketches) atlas.add(sketch.region(name, density));
    return atlas.pack();
}

void publishRegions(Output& output, const Sketches& sketches) {
    for (const Scale& scale : SCALES) {
        for (const auto& [name, sketch] : sketches) output.addRegion(scale, sketch.region(name, scale.density));
    }
}

void publishAtlas(Output& output, const std::string& path, const Sketches& sketches, const WebpLook& look) {
    for (const Scale& scale : SCALES) {
        const PackedAtlas packed = pack(sketches, scale.density);
        const std::string stem = scale.folder + ('/' + path);
        output.addFile(stem + ".png", encodeWebp(packed.texture, look));
        output.addFile(stem + ".xml", packed.regionList);
    }
}

void publishPicture(Output& output, const std::string& path, const Sketch& sketch, const WebpLook& look) {
    for (const Scale& scale : SCALES) {
        output.addFile(scale.folder + ('/' + path) + ".png", encodeWebp(sketch.picture(scale.density), look));
    }
}

std::string frameName(const std::string& prefix, size_t index) {
    return prefix + std::to_string(1000 + index).substr(1);
}

}  // namespace art::props
