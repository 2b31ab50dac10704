#pragma once

#include "props/draw/Publish.h"
#include "props/draw/SvgSheet.h"

namespace art::props {

/// A disc of `colour` in a brass ring, 100 units square at a `zoom` of 1: the ground of every avatar.
Sketch drawMedallion(const SvgSheet& sheet, Colour colour, double zoom = 1);

/// An animated avatar. All characters share one skeleton and its movements, and differ in their parts.
class Puppet {
public:
    /// The parts are the drawings NAME-body, -head, -eyes, -nose and -hat of `sheet`.
    Puppet(const SvgSheet& sheet, std::string name, Colour ground, double zoom);

    /// The movement "idle" as frames, for the market.
    Sketches idleFrames() const;

    /// The skeletal avatar file of docs/content-formats.md, for the table.
    std::string skeletalFile(double density) const;

private:
    std::string armatureXml() const;

    std::string _name;
    double _zoom;
    /// One for each bone, under its name.
    Sketches _parts;
};

}  // namespace art::props
