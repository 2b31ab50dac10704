#pragma once

#include "engine/Node.h"

namespace engine {

enum class ScrollDirection { HORIZONTAL, VERTICAL, BOTH };

/// A window onto `content()`, which the player drags or turns with the wheel. It never scrolls past the ends.
/// A touch that moves far enough to be a drag is taken from the node it began on, which gets CANCELLED.
class ScrollView : public Node {
public:
    ScrollView(Size size, ScrollDirection direction);

    /// The parent for what is to scroll.
    Node& content() { return _content; }
    const Node& content() const { return _content; }
    /// Adds `item` to the content, `gap` after the end of what is there, along the view's direction.
    void append(std::shared_ptr<Node> item, float gap = 0);

    Size size() const { return _size; }
    void setSize(Size size);
    /// Fixes how far the content reaches; otherwise it ends with the bounds of its visible children.
    void setContentSize(std::optional<Size> size);
    /// Makes drags and the wheel come to rest on a page. A page is the view's size unless `pageSize` is given.
    void setSnapToPages(bool snap, std::optional<Size> pageSize = {});

    /// How much of the content lies left of and above the view: from (0, 0) to `maxScroll`.
    Point scrollPosition() const;
    Point maxScroll() const;
    /// Goes there at once, or in the given time. The target is held within the ends.
    void scrollTo(Point position, Milliseconds duration = 0);
    void scrollBy(Point distance, Milliseconds duration = 0);
    /// Pages count from 0 along the view's direction.
    int pageCount() const;
    int currentPage() const;
    void scrollToPage(int page, Milliseconds duration = 0);
    void stopScrolling();

    /// Every change of the scroll position.
    Handle onScroll(std::function<void()> listener);

protected:
    Rect contentBounds() const override;
    void paint(Painter& painter) override;
    bool scrollByWheel(float notches) override;
    /// Where the view comes to rest when a drag, a fling or the wheel would leave it at `position`: with `way` 0 the
    /// nearest resting place; with 1 or -1 the first from there on along the view's direction, where a turn of the
    /// wheel goes when the nearest is not on its way. Any position is one, unless a view has places of its own.
    /// Snapping pages and `scrollTo` take no resting places.
    virtual Point restingPlaceNear(Point position, [[maybe_unused]] int way) const { return position; }

private:
    struct Drag {
        int touch = 0;
        bool scrolling = false;
        Point grip{};  ///< Where the finger was, in the view, when the content stood at `origin`.
        Point origin{};
        Point velocity{};
        Point sampledPosition{};
        Milliseconds sampledAt = 0;
    };

    void touched(Touch& touch);
    void drag(Touch& touch);
    void release(bool flung);
    Point restingPlace(Point position, int way) const;
    void moveTo(Point position);
    Point withinEnds(Point position) const;
    float pageLength() const;
    /// The part of `point` that lies along the direction in which pages count.
    float along(Point point) const;

    Node& _content;
    Size _size;
    ScrollDirection _direction;
    std::optional<Size> _contentSize;
    std::optional<Size> _pageSize;
    bool _snapToPages = false;
    std::optional<Drag> _drag;
    Handle _glide;
    Point _glideTarget;
    Signal<> _scrolled;
};

}  // namespace engine
