#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Geometry.h"
#include "engine/Touch.h"
#include "platform/Handle.h"
#include "platform/Signal.h"
#include "platform/Types.h"

namespace engine {

using platform::Handle;
using platform::Milliseconds;
using platform::Signal;

class Image;
class Painter;
class Stage;

/// 0xRRGGBB.
using Color = std::uint32_t;
constexpr Color WHITE = 0xFFFFFF;
constexpr Color BLACK = 0x000000;

/// A halo of a node's own outline, drawn behind it.
struct Glow {
    Color color = WHITE;
    float radius = 4;
    float alpha = 1;

    bool operator==(const Glow&) const = default;
};

/// An element of the scene, and a container of others, which are drawn above it in their order.
///
/// Nodes live in a `shared_ptr` (see `add`), and a parent owns its children. A node that is taken from its parent
/// stays alive until the end of the frame, so its own handlers and timers may remove it or any of its ancestors.
/// "Global" coordinates are those of the window.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // The tree

    /// Makes a new topmost child.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// Makes `child` the topmost child, taking it from its present parent.
    template <class T>
    T& addChild(std::shared_ptr<T> child) {
        T& added = *child;
        addChildAt(std::move(child), _children.size());
        return added;
    }
    void addChild(Node& child) { addChild(child.shared_from_this()); }
    /// An index past the end means the top. Throws `std::logic_error` if `child` is this node or an ancestor.
    void addChildAt(std::shared_ptr<Node> child, std::size_t index);
    /// Returns the node, for a caller who wants to keep it.
    std::shared_ptr<Node> removeFromParent();
    void removeChildren();
    void bringToFront();

    Node* parent() const { return _parent; }
    const std::vector<std::shared_ptr<Node>>& children() const { return _children; }
    /// The first direct child of that name and type, or null.
    template <class T = Node>
    T* child(std::string_view name) const {
        for (const auto& node : _children) {
            if (T* typed = node->_name == name ? dynamic_cast<T*>(node.get()) : nullptr) {
                return typed;
            }
        }
        return nullptr;
    }
    /// The first descendant of that name, depth first, or null.
    Node* find(std::string_view name) const;
    /// Whether `node` is this one or a descendant.
    bool contains(const Node& node) const;
    bool isOnStage() const { return _stage != nullptr; }
    /// Expires with the node and never keeps it alive. Unlike `weak_from_this` it works in a constructor.
    std::weak_ptr<const Node> lifetime() const;

    // Placement. The pivot is the point of the node that stands at its position, and it scales and turns about it.

    Point position() const { return _position; }
    float x() const { return _position.x; }
    float y() const { return _position.y; }
    void setPosition(Point position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setX(float x) { setPosition({x, _position.y}); }
    void setY(float y) { setPosition({_position.x, y}); }
    Point pivot() const { return _pivot; }
    void setPivot(Point pivot);
    void setPivot(float x, float y) { setPivot({x, y}); }
    /// Puts the pivot at the middle of `localBounds`; the position stays.
    void centerPivot();
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    /// Radians, clockwise.
    float rotation() const { return _rotation; }
    void setRotation(float radians);

    /// From the node's coordinates to its parent's.
    Matrix transform() const;
    /// A point of the parent's coordinates in the node's own: the inverse of `transform`.
    Point fromParent(Point point) const;
    Matrix globalTransform() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    /// The box round the node's own content and its visible children, within its clip, in its own coordinates.
    Rect localBounds() const;
    /// The same box in the parent's coordinates; `width` and `height` are its sides, so they include the scale.
    Rect bounds() const;
    Rect boundsIn(const Node& space) const;
    Rect globalBounds() const;
    float width() const { return bounds().width; }
    float height() const { return bounds().height; }

    // Appearance. Everything here applies to the children too.

    float alpha() const { return _alpha; }
    void setAlpha(float alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible);
    /// Whether the node is on the stage, and it and all its ancestors are visible.
    bool isShown() const;
    /// Nothing is drawn or hit outside the clip, a rectangle in the node's own coordinates.
    const std::optional<Rect>& clip() const { return _clip; }
    void setClip(std::optional<Rect> clip);
    /// Shows the node only where `mask`, an unturned image anywhere on the stage, is opaque. The mask may be
    /// hidden; it is not owned, and stops applying when it is destroyed. Null takes it off.
    void setMask(const Image* mask);
    void setGlow(std::optional<Glow> glow);
    bool hasGlow() const;

    // Input

    /// An untouchable node and its children let touches through to what lies below.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable);
    /// Whether the mouse shows a hand over the node and its children.
    bool handCursor() const { return _handCursor; }
    void setHandCursor(bool hand);
    /// Makes `area` (own coordinates) take touches in place of the node's own content: a group has none, and a
    /// small picture may want more.
    void setHitArea(std::optional<Rect> area);
    /// The topmost visible, touchable node at `point` (own coordinates), or null.
    Node* hitTest(Point point);
    /// Whether the node is shown, and it and all its ancestors are touchable.
    bool isWithinReach() const;

    /// Every step of the touches on this node and its descendants.
    Handle onTouch(std::function<void(Touch&)> listener);
    /// The end of a touch that began here, wherever it is lifted.
    Handle onTap(std::function<void()> listener);
    /// The beginning of a touch.
    Handle onPress(std::function<void()> listener);
    Handle onAddedToStage(std::function<void()> listener);
    Handle onRemovedFromStage(std::function<void()> listener);
    /// Keeps a listener, timer or request for as long as the node lives: `hold(close.onTap([this] { ... }))`.
    void hold(Handle handle);

protected:
    /// The box of what the node draws itself, apart from its children.
    virtual Rect contentBounds() const { return {}; }
    virtual void paint(Painter& /*painter*/) {}
    /// Offered to the node under the mouse and then to its ancestors, until one returns true.
    virtual bool scrollByWheel(float /*notches*/) { return false; }
    /// To be called when what `paint` draws has changed.
    void invalidate();
    /// Sets a field that `paint` depends on; the same value again costs nothing.
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        invalidate();
    }

private:
    friend class Painter;
    friend class Stage;
    friend class TouchRouter;
    struct Extras;

    Extras& extras() const;
    void unlink();
    /// Tells the stage where this node, if a press could reach it, is about to leave the screen's picture.
    void vanish() const;
    void setStage(Stage* stage);
    void announceStage();
    void deliver(Touch& touch) const;
    const Image* mask() const;
    const Glow* glow() const;

    std::string _name;
    Node* _parent = nullptr;
    Stage* _stage = nullptr;
    std::vector<std::shared_ptr<Node>> _children;
    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    float _rotation = 0;
    float _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _handCursor = false;
    bool _announcedOnStage = false;
    std::optional<Rect> _clip;
    mutable std::unique_ptr<Extras> _extras;  ///< Listeners and effects, which most nodes never have.
    /// What the painter drew of the node and its children when it last painted them whole; see `Painter`.
    struct Painted {
        std::uint64_t list = 0;  ///< The draw list's number; 0 for none.
        DrawList::Part part;
        /// What the parent's painting stood at: the map to the window, the clip and the alpha.
        Matrix transform;
        Rect clip;
        float alpha = 1;
        std::uint64_t surfaces = 0;  ///< `Surface::changes` then.
    } _painted;
    /// Nothing of the node or its children has changed since `_painted` was taken.
    bool _unchanged = false;
};

/// A node that only groups others.
using Sprite = Node;

}  // namespace engine
