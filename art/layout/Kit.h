#pragma once

#include "layout/Element.h"
#include "layout/Scope.h"

namespace art {

/// What layout sources are written with: components, constants and shared SVG definitions.
class Kit {
public:
    /// Reads every XML file of the folder.
    explicit Kit(const Path& folder);

    /// Takes in the <define>, <const> and <defs> children of a kit file or layout source, and removes them from it.
    void absorb(Element& root);

    /// The <define> of that tag, if any.
    const Element* component(const std::string& tag) const;
    const Scope& constants() const { return _constants; }
    /// Gradients, filters and patterns that every picture can refer to.
    const Element& definitions() const { return _definitions; }

private:
    std::map<std::string, Element> _components;
    Scope _constants;
    Element _definitions{"defs"};
};

}  // namespace art
