/*
 * Renders sketches afresh for each entry of SCALES and hands the results to an Output: as regions
 * of the job's own atlas, as a separate atlas with its region list, or as a single picture. The
 * files of one scale share a path and differ in the folder put before it. The sketches are only
 * read, so one set serves every scale.
 */
#include "props/draw/Publish.h"

#include "packer/Encode.h"
#include "packer/Fidelity.h"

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

void publishAtlas(Output& output, const std::string& path, const Sketches& sketches, const Look& look) {
    for (const Scale& scale : SCALES) {
        const PackedAtlas packed = pack(sketches, scale.density);
        const std::string stem = scale.folder + ('/' + path);
        addPicture(output, stem + ".png", encode(packed.texture, look), packed.texture);
        output.addFile(stem + ".xml", packed.regionList);
    }
}

void publishPicture(Output& output, const std::string& path, const Sketch& sketch, const Look& look) {
    for (const Scale& scale : SCALES) {
        const Picture picture = sketch.picture(scale.density);
        addPicture(output, scale.folder + ('/' + path) + ".png", encode(picture, look), picture);
    }
}

// Adding 1000 and dropping the first digit pads with zeros: 7 becomes 1007, then 007. An index
// must stay below 1000, since 1000 would give 000 again.
std::string frameName(const std::string& prefix, size_t index) {
    return prefix + std::to_string(1000 + index).substr(1);
}

}  // namespace art::props
