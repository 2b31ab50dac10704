#pragma once

#include "layout/Kit.h"

namespace art {

/// Rewrites a source until only nodes and plain SVG are left: components are replaced by their bodies, braces by
/// values, <repeat>, <let> and `if` are carried out, and pictures inside pictures become part of the drawing.
class Expander {
public:
    explicit Expander(const Kit& kit) : _kit(kit) {}

    /// The element with its children expanded.
    Element expand(const Element& root);

private:
    /// The use of a component whose body is being expanded, for its <children/>.
    struct Call {
        const Element& element;
        const Scope& scope;
        const Call* outer;
    };

    void expandChildren(const Element& parent, const Scope& scope, const Call* call, Element& target);
    void expandElement(const Element& source, const Scope& scope, const Call* call, Element& target);
    void expandComponent(const Element& definition, const Element& head, const Call& call, Element& target);
    void expandPicture(const Element& source, Element head, const Scope& scope, const Call* call, Element& target);

    const Kit& _kit;
    bool _drawing = false;
    int _depth = 0;
    /// Counts within one picture, so that equal drawings give equal text.
    int _lastId = 0;
};

}  // namespace art
