#pragma once

#include "packer/Atlas.h"
#include "packer/Encode.h"
#include "packer/Job.h"
#include "props/draw/Sketch.h"

namespace art::props {

struct NamedSketch {
    std::string name;
    Sketch sketch;
};
using Sketches = std::vector<NamedSketch>;

PackedAtlas pack(const Sketches& sketches, double density);

/// Adds the sketches to the job's layout atlas, at both scales.
void publishRegions(Output& output, const Sketches& sketches);

/// Writes an atlas of its own, `path`.png and `path`.xml, at both scales.
void publishAtlas(Output& output, const std::string& path, const Sketches& sketches,
                  const Look& look = WebpLook{.quality = 90});

/// Writes `path`.png at both scales.
void publishPicture(Output& output, const std::string& path, const Sketch& sketch,
                    const Look& look = WebpLook{.quality = 88});

/// A name that sorts by `index`: the prefix and three digits.
std::string frameName(const std::string& prefix, size_t index);

}  // namespace art::props
