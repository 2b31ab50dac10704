#pragma once

#include "packer/Files.h"
#include "props/draw/Sketch.h"

namespace art::props {

/// An SVG file whose `<defs>` hold many drawings that share gradients and parts.
class SvgSheet {
public:
    explicit SvgSheet(const Path& file);

    bool has(const std::string& id) const;

    /// The drawing's box (0, 0, width, height), enlarged by `zoom`. Throws when the sheet has no such drawing.
    Sketch draw(const std::string& id, double width, double height, double zoom = 1) const;

private:
    std::string _name;
    std::string _definitions;
};

}  // namespace art::props
