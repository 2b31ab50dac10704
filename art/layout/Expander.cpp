/*
 * Walks a source tree and builds a second one beside it, into `target`. expandChildren filters by
 * condition and carries out <let>; expandElement chooses what becomes of each other child, and
 * expandComponent and expandPicture lead back to expandChildren with a new scope. Scopes form a
 * chain through the call stack, and so do the Calls that <children/> follows. The flag _drawing
 * tells whether the walk is inside a picture, where other rules hold than among nodes.
 */
#include "layout/Expander.h"

#include "packer/Atlas.h"

#include <stdexcept>

namespace art {
namespace {

constexpr int DEEPEST_NESTING = 40;
/// The length of a nine-slice's stretched middle as it is drawn.
constexpr double STRETCHED_MIDDLE = 8;

// A condition fails when its value is empty or "0". An empty `if` drops the element while a
// missing one keeps it, which is why find is asked first; for `unless` both keep it.
bool isWanted(const Element& element, const Scope& scope) {
    const auto holds = [&](const char* condition) {
        const std::string value = scope.substitute(element.get(condition));
        return !value.empty() && value != "0";
    };
    return (!element.find("if") || holds("if")) && !holds("unless");
}

/// The size at which a picture's region is drawn: its own, or the least that a nine-slice needs.
std::vector<double> drawnSize(const Element& picture) {
    // An explicit pair wins over both the nominal size and the insets.
    if (std::vector<double> drawn = picture.numbers("drawn"); drawn.size() == 2) {
        return drawn;
    }
    std::vector<double> size{picture.number("width"), picture.number("height")};
    if (const std::vector<double> insets = picture.numbers("insets"); insets.size() == 4) {
        for (const int axis : {0, 1}) {
            // Insets 0 and 2 bound the width, 1 and 3 the height. "10 6 10 6" gives 20 + 8 = 28 by
            // 12 + 8 = 20, whatever the nominal size. An axis without borders keeps its nominal
            // length.
            if (const double borders = insets[axis] + insets[axis + 2]; borders > 0) {
                size[axis] = borders + STRETCHED_MIDDLE;
            }
        }
    }
    return size;
}

}  // namespace

Element Expander::expand(const Element& root) {
    Element result{root.tag, root.attributes};
    // Shared definitions are drawing content from the start, so a picture among them becomes a
    // <g>, not a node.
    _drawing = root.tag == "defs";
    expandChildren(root, _kit.constants(), nullptr, result);
    return result;
}

void Expander::expandChildren(const Element& parent, const Scope& scope, const Call* call, Element& target) {
    // A <let> is seen by the siblings after it and by what they hold, and ends with the parent.
    // Its attributes are set in order, so a later one can use an earlier one.
    Scope local(&scope);
    for (const Element& child : parent.children) {
        if (!isWanted(child, local)) {
            continue;
        }
        if (child.tag == "let") {
            for (const auto& [name, value] : child.attributes) {
                local.set(name, local.substitute(value));
            }
        } else {
            expandElement(child, local, call, target);
        }
    }
}

// The head carries the attributes with their values filled in, without the conditions. Children
// are always taken from `source`, as they may need scopes that do not exist yet.
void Expander::expandElement(const Element& source, const Scope& scope, const Call* call, Element& target) {
    Element head{.tag = source.tag, .text = scope.substitute(source.text)};
    for (const auto& [name, value] : source.attributes) {
        if (name != "if" && name != "unless") {
            head.attributes.emplace_back(name, scope.substitute(value));
        }
    }

    // Components are looked up first, so a <define> can take over a plain tag. A text has an empty
    // tag, whose first character reads as zero, and falls through to the last branch.
    if (const Element* definition = _kit.component(head.tag)) {
        expandComponent(*definition, head, {source, scope, call}, target);
    } else if (std::isupper(head.tag[0])) {
        throw std::runtime_error("the kit has no component <" + head.tag + ">");
    } else if (head.tag == "children" && call) {
        // What stands inside the use of a component belongs to its author, so it is expanded in
        // the caller's scope. Passing `outer` makes a <children/> in there mean the component
        // around the caller, not this one again.
        expandChildren(call->element, call->scope, call->outer, target);
    } else if (head.tag == "repeat") {
        // A count of 3 runs with 0, 1 and 2; a count of 0 leaves nothing, and without a count
        // there is one round.
        for (int i = 0; i < head.number("count", 1); ++i) {
            Scope round(&scope);
            round.set(head.get("index", "i"), std::to_string(i));
            expandChildren(source, round, call, target);
        }
    } else if (head.tag == "picture" || head.tag == "region" || head.tag == "sketch") {
        expandPicture(source, std::move(head), scope, call, target);
    } else if (!_drawing || (head.tag != "holder" && head.tag != "sample")) {
        expandChildren(source, scope, call, head);
        target.children.push_back(std::move(head));
    }
}

void Expander::expandComponent(const Element& definition, const Element& head, const Call& call, Element& target) {
    // The parent scope is the constants, not the caller's scope: a body sees only its parameters,
    // so values must be handed over as attributes.
    Scope parameters(&_kit.constants());
    parameters.set("id", "id" + std::to_string(++_lastId));
    Element signature{.tag = {}, .attributes = {{"name", ""}, {"x", "0"}, {"y", "0"}}};
    signature.attributes.insert(signature.attributes.end(), definition.attributes.begin(), definition.attributes.end());
    for (const auto& [name, fallback] : signature.attributes) {
        const std::string* given = head.find(name);
        // A default can use the parameters before it, such as height="{width}". An attribute that
        // is given but empty still replaces the default.
        parameters.set(name, given ? *given : parameters.substitute(fallback));
    }
    for (const auto& attribute : head.attributes) {
        if (!signature.find(attribute.first) && attribute.first != "preview") {
            throw std::runtime_error("<" + head.tag + "> has no parameter " + attribute.first);
        }
    }
    // A component that contains itself would never end. The limit counts all components open at
    // once, so 41 different ones inside each other are refused too.
    if (++_depth > DEEPEST_NESTING) {
        throw std::runtime_error("<" + head.tag + "> uses itself");
    }
    const std::size_t first = target.children.size();
    expandChildren(definition, parameters, &call, target);
    --_depth;
    // The attribute goes on to the nodes this use has added. If the target held three children and
    // the body added two, those are 3 and 4.
    if (const std::string* preview = head.find("preview")) {
        for (std::size_t i = first; i < target.children.size(); ++i) {
            target.children[i].attributes.emplace_back("preview", *preview);
        }
    }
}

void Expander::expandPicture(const Element& source, Element head, const Scope& scope, const Call* call,
                             Element& target) {
    const bool nested = _drawing;
    // Must be read before a nested head is replaced by the <g>, which has no width or height.
    const std::vector<double> size =
        nested ? std::vector{head.number("width"), head.number("height")} : drawnSize(head);
    if (nested) {
        head = {"g", {{"transform", "translate(" + head.get("x", "0") + ' ' + head.get("y", "0") + ')'}}};
    } else {
        head.attributes.emplace_back("w", numberText(size[0]));
        head.attributes.emplace_back("h", numberText(size[1]));
        // Ids restart at each outermost picture. Otherwise the same drawing would hold other ids
        // at each use, and neither the names made from a digest nor the check for repeats in
        // drawRegions would match.
        _lastId = 0;
    }
    Scope inner(&scope);
    inner.set("w", numberText(size[0]));
    inner.set("h", numberText(size[1]));
    inner.set("id", "id" + std::to_string(++_lastId));
    _drawing = true;
    expandChildren(source, inner, call, head);
    // Restores the state from before: after an outermost picture its siblings are nodes again,
    // after a nested one the drawing goes on.
    _drawing = nested;
    target.children.push_back(std::move(head));
}

}  // namespace art
