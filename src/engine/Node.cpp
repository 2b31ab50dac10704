/*
 * Keeps the tree of nodes: parents own their children through shared pointers, children point back
 * with plain ones. Setters go through `change` or `invalidate`, which clears `_unchanged` up to
 * the root and marks the stage dirty if the node is shown. Moving a node first relinks it, then
 * sets the stage of its whole subtree, and only then tells listeners, who may change the tree
 * again. Bounds are gathered upwards from the children, while a touch is mapped downwards, one
 * parent at a time.
 */
#include "engine/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Image.h"
#include "engine/Stage.h"
#include "platform/Guard.h"

namespace engine {

// What many nodes do without. `extras()` makes it on first need, so readers must test `_extras`
// first.
struct Node::Extras {
    Signal<Touch&> touched;
    Signal<> addedToStage;
    Signal<> removedFromStage;
    std::vector<Handle> held;
    std::shared_ptr<const Node> lifetime;
    std::weak_ptr<const Node> mask;
    std::optional<Glow> glow;
    std::optional<Rect> hitArea;
};

Node::Node() = default;

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    if (_extras) _extras->held.clear();
    // A child that is also held elsewhere outlives this node and must not keep a pointer to it.
    for (const auto& child : _children) child->_parent = nullptr;
    // Later children tend to refer to earlier ones, as later members do.
    while (!_children.empty()) _children.pop_back();
}

Node::Extras& Node::extras() const {
    if (!_extras) _extras = std::make_unique<Extras>();
    return *_extras;
}

// The token's deleter does nothing: it owns no node, and it expires with the node's `Extras`. It
// therefore works for nodes that no shared pointer owns, but locking it does not keep the node
// alive.
std::weak_ptr<const Node> Node::lifetime() const {
    auto& token = extras().lifetime;
    if (!token) token.reset(this, [](const Node*) {});
    return token;
}

void Node::invalidate() {
    // Every ancestor, whatever it has heard before: one that the painter has begun since may stand above
    // descendants that changed earlier, and it must not be drawn again as it was.
    for (Node* node = this; node; node = node->_parent) node->_unchanged = false;
    // The cheap test of the flag comes first, because `isShown` climbs to the root.
    if (_stage && !_stage->isDirty() && isShown()) _stage->markDirty();
}

// Must run while the node is still linked and visible, since both the reach and the bounds are
// worked out through its ancestors.
void Node::vanish() const {
    if (_stage && !_stage->isRouting() && isWithinReach()) _stage->markVanished(globalBounds());
}

void Node::addChildAt(std::shared_ptr<Node> child, std::size_t index) {
    // A cycle would make every climb to the root endless.
    if (child->contains(*this)) throw std::logic_error("a node cannot be put inside itself");
    // Unlinking comes first, so `index` counts the children without this one: moving A to 1 in A,
    // B, C gives B, A, C. The shared pointer parameter keeps the child alive meanwhile.
    child->unlink();
    child->_parent = this;
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())), child);
    const bool changesStage = child->_stage != _stage;
    if (changesStage) child->setStage(_stage);
    // Needs the new parent and stage to reach the right ancestors and mark the right stage dirty.
    // The announcement comes last, as listeners may move the child on.
    child->invalidate();
    if (changesStage) child->announceStage();
}

std::shared_ptr<Node> Node::removeFromParent() {
    // The parent's list may hold the last reference, so this one is taken before `unlink` drops
    // it.
    std::shared_ptr<Node> self = weak_from_this().lock();
    if (!_parent) return self;
    vanish();
    unlink();
    Stage::keepRemoved(self);
    if (_stage) {
        setStage(nullptr);
        announceStage();
    }
    return self;
}

void Node::removeChildren() {
    while (!_children.empty()) _children.back()->removeFromParent();
}

void Node::bringToFront() {
    if (_parent && _parent->_children.back().get() != this) _parent->addChild(*this);
}

void Node::unlink() {
    if (!_parent) return;
    // Has to come before the link is cut, or the old ancestors would not learn that their content
    // changed.
    invalidate();
    // `_parent` is cleared before the erasure, which can release the last reference. Nothing of
    // the node may be read after it unless the caller holds one, as `addChildAt` and
    // `removeFromParent` do.
    std::erase_if(std::exchange(_parent, nullptr)->_children, [this](const auto& node) { return node.get() == this; });
}

void Node::setStage(Stage* stage) {
    _stage = stage;
    for (const auto& child : _children) child->setStage(stage);
}

/// Listeners may change the tree, so the whole subtree is moved first and each node then says where it is now.
void Node::announceStage() {
    // Compares with what was last announced. If a listener moves the node, the nested call has
    // already told the news, and a node that is back where it was stays silent.
    if (std::exchange(_announcedOnStage, isOnStage()) != isOnStage() && _extras) {
        platform::guarded([this] { (isOnStage() ? _extras->addedToStage : _extras->removedFromStage).emit(); });
    }
    // A copy, because listeners may add or remove children during the loop; it also keeps them
    // alive.
    const auto children = _children;
    for (const auto& child : children) child->announceStage();
}

// Depth first: a child's whole subtree is searched before its next sibling, and the node itself is
// not considered.
Node* Node::find(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

bool Node::contains(const Node& node) const {
    return &node == this || (node._parent && contains(*node._parent));
}

void Node::setPosition(Point position) {
    change(_position, position);
}

void Node::setPivot(Point pivot) {
    change(_pivot, pivot);
}

// Uses the bounds of this moment; the pivot does not follow if they change later.
void Node::centerPivot() {
    setPivot(localBounds().center());
}

void Node::setScale(float x, float y) {
    change(_scale, Point{x, y});
}

void Node::setRotation(float radians) {
    change(_rotation, radians);
}

Matrix Node::transform() const {
    return Matrix::placing(_position, _scale, _rotation, _pivot);
}

// Example for one axis: with position 100, scale 2 and pivot 10, the point 120 becomes 20 / 2 + 10
// = 20. At a scale of 0 the result is NaN, which no hit area contains.
Point Node::fromParent(Point point) const {
    // Unturned and unflattened, as nearly every node is, the inverse is a shift and a scale.
    if (_rotation != 0 || _scale.x == 0 || _scale.y == 0) return transform().inverted().map(point);
    return {(point.x - _position.x) / _scale.x + _pivot.x, (point.y - _position.y) / _scale.y + _pivot.y};
}

Matrix Node::globalTransform() const {
    return _parent ? _parent->globalTransform() * transform() : transform();
}

Point Node::localToGlobal(Point point) const {
    return globalTransform().map(point);
}

Point Node::globalToLocal(Point point) const {
    return globalTransform().inverted().map(point);
}

Rect Node::localBounds() const {
    Rect box = contentBounds();
    // Children could only enlarge the box, and the clip would cut it back to itself, so they need
    // not be visited.
    if (_clip && box.contains(*_clip)) return *_clip;
    for (const auto& child : _children) {
        if (child->_visible) box = enclosure(box, child->bounds());
    }
    // Gives a size to a node that draws nothing but can be touched.
    if (box.isEmpty() && _extras && _extras->hitArea) box = *_extras->hitArea;
    return _clip ? intersection(box, *_clip) : box;
}

Rect Node::bounds() const {
    return transform().mapRect(localBounds());
}

Rect Node::boundsIn(const Node& space) const {
    // Towards an ancestor no inverse is needed, which keeps the result exact and allows a scale of 0 above it.
    Matrix toSpace;
    const Node* node = this;
    for (; node && node != &space; node = node->_parent) toSpace = node->transform() * toSpace;
    // The climb passed the root without meeting `space`, so `toSpace` now leads to global
    // coordinates and the way down into `space` is still to be added.
    if (!node) toSpace = space.globalTransform().inverted() * toSpace;
    return toSpace.mapRect(localBounds());
}

Rect Node::globalBounds() const {
    return globalTransform().mapRect(localBounds());
}

void Node::setAlpha(float alpha) {
    change(_alpha, std::clamp(alpha, 0.0F, 1.0F));
}

void Node::setVisible(bool visible) {
    if (_visible == visible) return;
    // Two calls are needed, as only a shown node marks the stage dirty: this one serves hiding,
    // the one after the change serves showing. `vanish` also needs the old visibility.
    invalidate();
    if (!visible) vanish();
    _visible = visible;
    invalidate();
}

bool Node::isShown() const {
    return _visible && (_parent ? _parent->isShown() : isOnStage());
}

void Node::setClip(std::optional<Rect> clip) {
    change(_clip, clip);
}

void Node::setMask(const Image* mask) {
    // Held weakly: when the mask is destroyed, `mask()` returns null.
    extras().mask = mask ? mask->lifetime() : std::weak_ptr<const Node>();
    invalidate();
}

const Image* Node::mask() const {
    // The cast holds because `setMask`, which takes an `Image`, is the only writer of this field.
    return _extras ? static_cast<const Image*>(_extras->mask.lock().get()) : nullptr;
}

void Node::setGlow(std::optional<Glow> glow) {
    // Clearing a glow that was never set should not allocate `Extras`.
    if (glow || _extras) change(extras().glow, glow);
}

const Glow* Node::glow() const {
    return _extras && _extras->glow ? &*_extras->glow : nullptr;
}

bool Node::hasGlow() const {
    return glow() != nullptr;
}

// These three change no pixel, but the frame that follows brings the mouse's hover and cursor up to date.
void Node::setTouchable(bool touchable) {
    change(_touchable, touchable);
}

void Node::setHandCursor(bool hand) {
    change(_handCursor, hand);
}

void Node::setHitArea(std::optional<Rect> area) {
    change(extras().hitArea, area);
}

// `point` is in this node's own coordinates, as are the clip and the hit area. Children are tried
// from last to first, before the node itself, and an untouchable node shuts out its whole subtree.
Node* Node::hitTest(Point point) {
    if (!_visible || !_touchable || (_clip && !_clip->contains(point))) return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        // Most of a tree is hidden at any time; what can't be hit costs no map into it.
        Node& node = **child;
        if (!node._visible || !node._touchable) continue;
        if (Node* hit = node.hitTest(node.fromParent(point))) return hit;
    }
    // A hit area replaces the content's box for this node only; children are tested by their own.
    const Rect area = _extras && _extras->hitArea ? *_extras->hitArea : contentBounds();
    return area.contains(point) ? this : nullptr;
}

bool Node::isWithinReach() const {
    return _visible && _touchable && (_parent ? _parent->isWithinReach() : isOnStage());
}

void Node::deliver(Touch& touch) const {
    if (_extras) platform::guarded([&] { _extras->touched.emit(touch); });
}

Handle Node::onTouch(std::function<void(Touch&)> listener) {
    return extras().touched.connect(std::move(listener));
}

Handle Node::onTap(std::function<void()> listener) {
    return onTouch([listener = std::move(listener)](const Touch& touch) {
        // A touch that ends with CANCELLED is not a tap.
        if (touch.phase == TouchPhase::ENDED) listener();
    });
}

Handle Node::onPress(std::function<void()> listener) {
    return onTouch([listener = std::move(listener)](const Touch& touch) {
        if (touch.phase == TouchPhase::BEGAN) listener();
    });
}

Handle Node::onAddedToStage(std::function<void()> listener) {
    return extras().addedToStage.connect(std::move(listener));
}

Handle Node::onRemovedFromStage(std::function<void()> listener) {
    return extras().removedFromStage.connect(std::move(listener));
}

// The handles stay until the destructor, which drops them before it lets go of the children.
void Node::hold(Handle handle) {
    extras().held.push_back(std::move(handle));
}

Point Touch::locationIn(const Node& node) const {
    return node.globalToLocal(position);
}

}  // namespace engine
