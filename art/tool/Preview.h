#pragma once

#include "packer/Files.h"
#include "packer/Picture.h"

#include <set>
#include <string>

namespace art {

struct PreviewOptions {
    /// Of the design area: 640 on devices, 800 in pages.
    int height = 640;
    /// Pixels to a design unit.
    double zoom = 1.5;
    bool outlineHolders = false;
    /// Also draws the nodes marked preview="no", and leaves out those marked preview="first".
    bool otherState = false;
    /// Leaves out the sample texts and the loose regions, which are no part of the template.
    bool bare = false;
    /// The names of further nodes to leave out.
    std::set<std::string> without = {};
    /// A WebP picture to draw behind; a plain dark ground when empty.
    Path background = {};
};

/// Draws a source ("Popup/Create_Table") or a whole template ("Room_Screen") as the game would build it, with
/// its sample texts and sketches. A source of a dialog template is centred.
Picture drawPreview(const Path& root, const std::string& name, const PreviewOptions& options);

/// The same on a transparent ground, and never centred.
Picture drawLayout(const Path& root, const std::string& name, const PreviewOptions& options);

}  // namespace art
