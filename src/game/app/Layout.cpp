/*
 * Turns XML templates into node trees and copies parts of such trees. `restore` finds the template
 * or one of its parts, and `build` walks it recursively with the template's own atlas, making an
 * image or a `View` of each node. The copying methods work on finished trees and share `addCopy`.
 * Nothing here clears a target first, so results are added to what it already holds.
 */
#include "game/app/Layout.h"

#include <algorithm>

#include "engine/Xml.h"
#include "game/app/Assets.h"
#include "game/ui/View.h"
#include "platform/Guard.h"

namespace game {
namespace {

engine::Size boxOf(const engine::Xml& node) {
    return {node.number("width"), node.number("height")};
}

// A childless node whose name the atlas knows becomes an image. The rest become groups, so a
// childless node without a picture ends as an empty `View`, which serves as a holder.
void build(const engine::Xml& parent, const engine::TextureAtlas& atlas, engine::Node& target) {
    for (const engine::Xml& node : parent.children()) {
        const std::string& name = node.attribute("name");
        engine::Node* built = nullptr;
        if (node.children().empty() && atlas.has(name)) {
            auto& image = target.add<engine::Image>(atlas.texture(name));
            // A size that the template leaves out stays the texture's own: with a 40 by 30 texture
            // and only width="80", the image becomes 80 by 30.
            if (node.has("width") || node.has("height")) {
                image.setSize(node.number("width", image.size().width), node.number("height", image.size().height));
            }
            built = &image;
        } else {
            View& group = target.add<View>();
            group.setBox(boxOf(node));
            build(node, atlas, group);
            built = &group;
        }
        built->setName(name);
        built->setPosition(node.number("x"), node.number("y"));
    }
}

// Carries over the texture, name, size and position; other settings of the image are not copied.
engine::Image& addCopy(const engine::Image& image, engine::Node& target) {
    auto& copy = target.add<engine::Image>(image.texture());
    copy.setName(image.name());
    if (image.size() != image.texture().size()) copy.setSize(image.size());
    copy.setPosition(image.position());
    return copy;
}

}  // namespace

void Layout::restore(std::string_view templateName, engine::Node& target, std::string_view part) {
    const engine::Xml* source = &Assets::getTemplate(templateName);
    if (!part.empty()) {
        const auto& parts = source->children();
        // Only the top level is searched, and the first of several parts with the same name wins.
        // When there is none, the fault is reported and the target stays as it was.
        const auto found = std::find_if(parts.begin(), parts.end(),
                                        [&](const engine::Xml& node) { return node.attribute("name") == part; });
        if (found == parts.end()) {
            return platform::faults().emit("the template \"" + std::string(templateName) + "\" lacks the part \"" +
                                           std::string(part) + "\"");
        }
        source = &*found;
    }
    // Only a `View` has a box to set; a plain node just receives the children.
    if (auto* view = dynamic_cast<View*>(&target)) view->setBox(boxOf(*source));
    build(*source, Assets::getAtlas(templateName), target);
}

engine::Image* Layout::getChild(std::string_view name, const engine::Node& parent) {
    return parent.child<engine::Image>(name);
}

View* Layout::getSprite(std::string_view name, const engine::Node& parent) {
    return parent.child<View>(name);
}

void Layout::copySprite(const engine::Node& source, engine::Node& target) {
    for (const auto& child : source.children()) {
        if (const auto* image = dynamic_cast<const engine::Image*>(child.get())) {
            addCopy(*image, target);
        } else if (const auto* group = dynamic_cast<const View*>(child.get())) {
            target.add<View>().copyFrom(*group);
        }
    }
}

void Layout::copyChildren(const std::vector<const engine::Image*>& images, engine::Node& target) {
    const engine::Image* first = nullptr;
    for (const engine::Image* image : images) {
        if (!image) continue;
        // The first image that is not null is the origin: images at (100, 40) and (130, 50) are
        // copied to (0, 0) and (30, 10). Leading nulls do not shift it.
        if (!first) first = image;
        addCopy(*image, target).setPosition(image->position() - first->position());
    }
}

}  // namespace game
