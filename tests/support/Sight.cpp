/*
 * Walks the node tree to tell what is visible, what a path names, what a touch reaches and what
 * looks wrong. collect gathers the visible nodes, and named, reachesInto and flaws filter the
 * lists made from it. Touches are judged by the engine's own hit test, so a node that is covered
 * counts as visible but not as reachable.
 */
#include "support/Sight.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/TextField.h"
#include "game/app/Game.h"
#include "game/screen/template/Header.h"
#include "game/ui/Button.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace support::sight {
namespace {

using engine::Node;

constexpr float SMALLEST_SHRINK = 0.7F;

// Adds a node before its children. A node that is hidden or fully transparent ends the walk there,
// so nothing below it is listed, whatever its own flags say.
void collect(Node& node, std::vector<Node*>& found) {
    if (!node.visible() || node.alpha() <= 0) return;
    found.push_back(&node);
    auto children = node.children();
    // Only the root and the popup layer are walked backwards, which lists the topmost dialog
    // first. The check for an existing game comes first because root is asked for only when there
    // is one.
    const bool isLayered = game::Game::exists() && (&node == &game::root() || &node == &game::root().popupLayer());
    if (isLayered) std::reverse(children.begin(), children.end());
    for (const auto& child : children) collect(*child, found);
}

// The last part must be the node's own name, and the rest must match some ancestor, however far
// up. For "Market/Close" a node named "Close" passes if any ancestor is called "Market", with any
// nodes in between.
bool matches(const Node& node, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (node.name() == path) return true;
    if (slash == std::string_view::npos || node.name() != path.substr(slash + 1)) return false;
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (matches(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

/// Rows scroll out of their list's clip, and the header leaves the window for a game.
bool mayBeOutside(const Node& node) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor == &engine::Engine::current().scene()) break;
        if (ancestor->clip()) return true;
        if (dynamic_cast<const game::Header*>(ancestor) && game::root().getGameScreen()) return true;
    }
    return false;
}

// Gives an empty string for a node without flaw, and at most one flaw otherwise: a text that is
// cut off is not also reported as shrunk. A factor of exactly SMALLEST_SHRINK passes, and the
// percentage is truncated, so 0.699 reads as 69 %.
std::string flawOf(const Node& node, const engine::Rect& window) {
    if (const auto* field = dynamic_cast<const engine::TextField*>(&node)) {
        if (field->isCutOff()) return "\"" + field->text() + "\" is cut off";
        if (field->shrinkFactor() < SMALLEST_SHRINK) {
            return "\"" + field->text() + "\" is shrunk to " +
                   std::to_string(static_cast<int>(100 * field->shrinkFactor())) + " %";
        }
    } else if (const auto* image = dynamic_cast<const engine::Image*>(&node)) {
        if (!image->texture()) return "the picture is missing";
    } else if (const auto* button = dynamic_cast<const game::Button*>(&node)) {
        if (!window.contains(button->display().globalBounds()) && !mayBeOutside(node)) return "outside the window";
    }
    return {};
}

}  // namespace

std::vector<Node*> shownBelow(const Node& scope) {
    std::vector<Node*> found;
    for (const auto& child : scope.children()) collect(*child, found);
    return found;
}

std::vector<Node*> shownNodes() {
    std::vector<Node*> found;
    collect(engine::Engine::current().overlay(), found);
    collect(engine::Engine::current().scene(), found);
    return found;
}

std::vector<Node*> named(std::string_view path) {
    std::vector<Node*> found = shownNodes();
    // A button and its picture bear one name and count as one.
    std::erase_if(found, [path](const Node* node) {
        return !matches(*node, path) || (node->parent() && node->parent()->name() == node->name());
    });
    return found;
}

std::vector<std::string> textsOf(const std::vector<Node*>& nodes) {
    std::vector<std::string> texts;
    for (const Node* node : nodes) {
        const auto* field = dynamic_cast<const engine::TextField*>(node);
        if (field && !field->text().empty()) texts.push_back(field->text());
    }
    return texts;
}

// Tries nine points, the centre first. In a box of 100 by 40 at the origin these start with (50,
// 20), (25, 20) and (75, 20). A node covered at all nine gives nullopt, even if a sliver elsewhere
// is free.
std::optional<engine::Point> reach(const Node& node) {
    const engine::Rect box = node.globalBounds();
    for (const float down : {0.5F, 0.25F, 0.75F}) {
        for (const float across : {0.5F, 0.25F, 0.75F}) {
            const engine::Point point{box.x + box.width * across, box.y + box.height * down};
            const Node* hit = engine::Engine::current().hitTest(point);
            if (hit && node.contains(*hit)) return point;
        }
    }
    return std::nullopt;
}

bool reachesInto(const Node& scope) {
    const std::vector<Node*> parts = shownBelow(scope);
    // Only nodes without children are tried. A node whose children are all hidden still has
    // children, so it is passed over.
    return std::any_of(parts.begin(), parts.end(),
                       [](const Node* part) { return part->children().empty() && reach(*part).has_value(); });
}

// Nameless nodes add nothing, not even a slash: "Market", a nameless node and "Close" give
// "Market/Close".
std::string pathOf(const Node& node) {
    const std::string above = node.parent() ? pathOf(*node.parent()) : "";
    return above.empty() || node.name().empty() ? above + node.name() : above + "/" + node.name();
}

std::vector<std::string> flaws() {
    const platform::PixelSize size = platform::current().window().size();
    const engine::Rect window{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    std::vector<std::string> found;
    for (const Node* node : shownNodes()) {
        // The window is inflated by 1, so a button that sticks out by a rounding error is not
        // reported.
        const std::string flaw = flawOf(*node, engine::inflated(window, 1));
        if (!flaw.empty()) found.push_back(pathOf(*node) + ": " + flaw);
    }
    return found;
}

}  // namespace support::sight
