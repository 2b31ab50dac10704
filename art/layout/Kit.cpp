/*
 * Collects the components, constants and shared definitions of the kit folder. The same absorb
 * serves a layout source, which adds its own to a copy of the kit. Whatever is taken in leaves the
 * tree, so that only content remains to be expanded.
 */
#include "layout/Kit.h"

#include <stdexcept>

namespace art {

Kit::Kit(const Path& folder) {
    for (const Path& file : filesAt(folder)) {
        if (file.extension() == ".xml") {
            Element root = Element::parseFile(file);
            absorb(root);
        }
    }
}

void Kit::absorb(Element& root) {
    std::erase_if(root.children, [this](const Element& child) {
        if (child.tag == "define") {
            // emplace does not replace, so a source cannot redefine a component of the kit either.
            if (!_components.emplace(child.get("tag"), child).second) {
                throw std::runtime_error("the component <" + child.get("tag") + "> is defined twice");
            }
        } else if (child.tag == "const") {
            for (const auto& [name, value] : child.attributes) {
                // Substituted at once, so a constant can use only those read before it, in this
                // file or an earlier one.
                _constants.set(name, _constants.substitute(value));
            }
        } else if (child.tag == "defs") {
            _definitions.children.insert(_definitions.children.end(), child.children.begin(), child.children.end());
        } else {
            return false;
        }
        return true;
    });
}

// Null tells the expander to treat the tag as something else.
const Element* Kit::component(const std::string& tag) const {
    const auto found = _components.find(tag);
    return found == _components.end() ? nullptr : &found->second;
}

}  // namespace art
