#pragma once

#include "layout/Kit.h"
#include "packer/Region.h"

#include <functional>

namespace art {

/// One file of art/templates, expanded: a tree of <group>, <holder>, <picture>, <region>, <sketch> and <sample>
/// elements in which every picture has a name.
class LayoutSource {
public:
    /// Throws on anything that the format does not allow.
    LayoutSource(const Path& file, Kit kit);

    const Element& root() const { return _root; }

    /// Visits every element of the tree, parents first.
    void forEachNode(const std::function<void(const Element&)>& visit) const;

    /// Draws a <picture>, <region> or <sketch>.
    Region render(const Element& picture, double density) const;

    /// The file's <node> elements for a template.
    std::string templateNodes() const;

private:
    Element _root;
    std::string _definitions;
};

/// Whether the element puts a region into the atlas.
bool makesRegion(const Element& node);

}  // namespace art
