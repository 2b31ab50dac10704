/*
 * Looks up the named parts of a layout and turns them into buttons, texts and pictures. `image`
 * and `group` report a missing part and add an empty one in its stead, so the methods built on
 * them can return references without a check. A view can also take on another's content:
 * `copyFrom` leaves the pattern as it is, while `adopt` empties the group.
 */
#include "game/ui/View.h"

#include <algorithm>

#include "game/app/Language.h"
#include "game/app/Layout.h"
#include "game/util/Library.h"
#include "platform/Guard.h"

namespace game {

View::View(std::string_view templateName, std::string_view part)
    : Node(std::string(part.empty() ? templateName : part)) {
    Layout::restore(templateName, *this, part);
}

engine::Image& View::image(std::string_view name) {
    if (engine::Image* found = Layout::getChild(name, *this)) return *found;
    reportMissing(name);
    auto& blank = add<engine::Image>();
    blank.setName(std::string(name));
    return blank;
}

View& View::group(std::string_view name) {
    if (View* found = Layout::getSprite(name, *this)) return *found;
    reportMissing(name);
    return add<View>(std::string(name));
}

Button& View::button(std::string_view name, std::function<void()> action) {
    return button(name, "", std::move(action));
}

Button& View::button(std::string_view name, std::string_view key, std::function<void()> action, const LabelLook& look) {
    // `part` is used because the name may belong to a node of any kind, not just an image.
    return Button::over(part(name), key, std::move(action), look);
}

engine::TextField& View::text(std::string_view holder, std::string_view content, const TextLook& look) {
    View& place = group(holder);
    // The text becomes a child of the holder, so its box starts at 0, 0 in the holder's own
    // coordinates.
    return place.text({0, 0, place.box().width, place.box().height}, content, look);
}

engine::TextField& View::text(engine::Rect box, std::string_view content, const TextLook& look) {
    return Library::createText(*this, box, content, look);
}

engine::TextField& View::label(std::string_view holder, std::string_view key, const TextLook& look) {
    engine::TextField& field = text(holder, "", look);
    Language::registerText(key, field);
    return field;
}

engine::TextField& View::label(engine::Rect box, std::string_view key, const TextLook& look) {
    engine::TextField& field = text(box, "", look);
    Language::registerText(key, field);
    return field;
}

PictureSlot& View::picture(std::string_view holder, float side) {
    View& place = group(holder);
    auto& slot = place.add<PictureSlot>(side > 0 ? engine::Size{side, side} : place.box());
    // The frame that the template lays over the picture must not take its touches.
    const engine::Rect area = place.bounds();
    // The search starts at the holder, so parts that lie below it keep their touches.
    const auto above = std::find(children().begin(), children().end(), place.shared_from_this());
    for (auto part = above; part != children().end(); ++part) {
        // Only an image that covers the whole holder counts as a frame; a smaller one on top stays
        // touchable.
        if (dynamic_cast<engine::Image*>(part->get()) && (*part)->bounds().contains(area)) (*part)->setTouchable(false);
    }
    return slot;
}

std::shared_ptr<View> View::takeGroup(std::string_view name) {
    // The cast holds because `group` returns a `View`. The caller now owns it, and a missing group
    // gives an empty view.
    return std::static_pointer_cast<View>(group(name).removeFromParent());
}

void View::copyFrom(const View& pattern) {
    takePlaceOf(pattern);
    Layout::copySprite(pattern, *this);
}

View& View::addCopy(const View& pattern) {
    View& copy = add<View>();
    copy.copyFrom(pattern);
    return copy;
}

// The loop ends only because `addChild` takes each child from its old parent. Moving the first one
// each time keeps their order.
void View::adopt(View& group) {
    takePlaceOf(group);
    while (!group.children().empty()) addChild(group.children().front());
    // Left where it was, the empty group would answer to the name that this view has taken.
    group.removeFromParent();
}

void View::takePlaceOf(const View& other) {
    setName(other.name());
    setBox(other.box());
    setPosition(other.position());
}

engine::Node& View::part(std::string_view name) {
    engine::Node* found = child(name);
    // `image` is reached only when no child has the name, and then serves to report it and add the
    // blank.
    return found ? *found : image(name);
}

void View::reportMissing(std::string_view name) const {
    platform::faults().emit("the layout \"" + this->name() + "\" lacks the part \"" + std::string(name) + "\"");
}

}  // namespace game
