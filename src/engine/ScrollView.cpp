#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Timers.h"
#include "engine/Tween.h"

namespace engine {
namespace {

/// How far a finger may wander before its touch is a drag.
constexpr float SLOP = 10;
constexpr float WHEEL_STEP = 60;
constexpr Milliseconds WHEEL_TIME = 150;
constexpr Milliseconds SNAP_TIME = 300;
/// How long a view that a finger left short of a resting place takes to reach it.
constexpr Milliseconds SETTLE_TIME = 150;
/// A flung view goes as far as its last speed would carry it in this time.
constexpr float FLING_REACH = 220;
/// The speed is taken over stretches of at least the first time; a finger that rested for the second has none.
constexpr Milliseconds SAMPLE_TIME = 30;
constexpr Milliseconds REST_TIME = 100;

}  // namespace

ScrollView::ScrollView(Size size, ScrollDirection direction) : _content(add()), _direction(direction) {
    setSize(size);
    hold(onTouch([this](Touch& touch) { touched(touch); }));
}

void ScrollView::append(std::shared_ptr<Node> item, float gap) {
    const Rect filled = _content.localBounds();
    const Rect box = item->bounds();
    if (filled.isEmpty()) gap = 0;
    if (_direction == ScrollDirection::HORIZONTAL) {
        item->setX(item->x() + filled.right() + gap - box.x);
    } else {
        item->setY(item->y() + filled.bottom() + gap - box.y);
    }
    _content.addChild(std::move(item));
}

void ScrollView::setSize(Size size) {
    _size = size;
    setClip(contentBounds());
}

void ScrollView::setContentSize(std::optional<Size> size) {
    change(_contentSize, size);
}

void ScrollView::setSnapToPages(bool snap, std::optional<Size> pageSize) {
    _snapToPages = snap;
    _pageSize = pageSize;
}

Rect ScrollView::contentBounds() const {
    return {0, 0, _size.width, _size.height};
}

Point ScrollView::scrollPosition() const {
    return Point{} - _content.position();
}

Point ScrollView::maxScroll() const {
    const Rect reach = _contentSize ? Rect{0, 0, _contentSize->width, _contentSize->height} : _content.localBounds();
    return {_direction == ScrollDirection::VERTICAL ? 0 : std::max(0.0F, reach.right() - _size.width),
            _direction == ScrollDirection::HORIZONTAL ? 0 : std::max(0.0F, reach.bottom() - _size.height)};
}

Point ScrollView::withinEnds(Point position) const {
    if (position == Point{}) return position;
    const Point end = maxScroll();
    return {std::clamp(position.x, 0.0F, end.x), std::clamp(position.y, 0.0F, end.y)};
}

float ScrollView::along(Point point) const {
    return _direction == ScrollDirection::HORIZONTAL ? point.x : point.y;
}

void ScrollView::moveTo(Point position) {
    if (position == scrollPosition()) return;
    _content.setPosition(Point{} - position);
    _scrolled.emit();
}

void ScrollView::scrollTo(Point position, Milliseconds duration) {
    stopScrolling();
    const Point from = scrollPosition();
    const Point to = withinEnds(position);
    if (duration <= 0 || from == to) return moveTo(to);
    _glideTarget = to;
    _glide = animate(
        duration, Easing::OUT,
        [this, from, to](float progress) { moveTo(withinEnds(progress < 1 ? from + (to - from) * progress : to)); },
        [this] { stopScrolling(); });
}

Point ScrollView::restingPlace(Point position, int way) const {
    return withinEnds(restingPlaceNear(withinEnds(position), way));
}

void ScrollView::scrollBy(Point distance, Milliseconds duration) {
    scrollTo(scrollPosition() + distance, duration);
}

void ScrollView::stopScrolling() {
    _glide.reset();
}

int ScrollView::pageCount() const {
    // Half a unit of overhang is rounding, not another page.
    return 1 + static_cast<int>(std::ceil(std::max(0.0F, along(maxScroll()) - 0.5F) / pageLength()));
}

int ScrollView::currentPage() const {
    const float position = along(scrollPosition());
    if (position > 0 && position >= along(maxScroll())) return pageCount() - 1;  // The last page may be a short one.
    return static_cast<int>(std::lround(position / pageLength()));
}

void ScrollView::scrollToPage(int page, Milliseconds duration) {
    const float position = static_cast<float>(page) * pageLength();
    scrollTo(_direction == ScrollDirection::HORIZONTAL ? Point{position, 0} : Point{scrollPosition().x, position},
             duration);
}

float ScrollView::pageLength() const {
    const Size page = _pageSize.value_or(_size);
    return std::max(1.0F, along({page.width, page.height}));
}

Handle ScrollView::onScroll(std::function<void()> listener) {
    return _scrolled.connect(std::move(listener));
}

/// The content may have shrunk since the last frame.
void ScrollView::paint(Painter&) {
    moveTo(withinEnds(scrollPosition()));
}

bool ScrollView::scrollByWheel(float notches) {
    if (maxScroll() == Point{}) return false;
    if (_drag || notches == 0) return true;
    if (_snapToPages) {
        if (!_glide) scrollToPage(currentPage() + (notches > 0 ? 1 : -1), SNAP_TIME);
        return true;
    }
    const Point step = _direction == ScrollDirection::HORIZONTAL ? Point{WHEEL_STEP, 0} : Point{0, WHEEL_STEP};
    // A turn goes to the resting place nearest its aim, and at least to the next one on its way. Turns that come while
    // the view glides add up where they aim, so that a touchpad's many small ones go as far as they say.
    const Point aim = withinEnds((_glide ? _glideTarget : scrollPosition()) + step * notches);
    Point rest = restingPlace(aim, 0);
    if (along(rest - scrollPosition()) * notches <= 0) rest = restingPlace(aim, notches > 0 ? 1 : -1);
    scrollTo(rest, WHEEL_TIME);
    _glideTarget = aim;
    return true;
}

void ScrollView::touched(Touch& touch) {
    if (touch.phase == TouchPhase::BEGAN && !_drag) {
        stopScrolling();
        _drag = Drag{.touch = touch.id, .grip = touch.locationIn(*this)};
    }
    if (!_drag || _drag->touch != touch.id) return;
    if (touch.phase == TouchPhase::MOVED) drag(touch);
    if (touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELLED)
        release(touch.phase == TouchPhase::ENDED);
}

void ScrollView::drag(Touch& touch) {
    Drag& drag = *_drag;
    const Point finger = touch.locationIn(*this);
    if (!drag.scrolling) {
        const Point end = maxScroll();
        const Point moved = finger - drag.grip;
        if (!(end.x > 0 && std::abs(moved.x) > SLOP) && !(end.y > 0 && std::abs(moved.y) > SLOP)) return;
        stopScrolling();
        touch.takeOver(*this);
        drag.scrolling = true;
        drag.origin = scrollPosition();
        drag.sampledPosition = finger;
        drag.sampledAt = now();
    }
    touch.stopPropagation();
    if (const Milliseconds elapsed = now() - drag.sampledAt; elapsed >= SAMPLE_TIME) {
        drag.velocity = (drag.sampledPosition - finger) * static_cast<float>(1 / elapsed);
        drag.sampledPosition = finger;
        drag.sampledAt = now();
    }
    moveTo(withinEnds(drag.origin + drag.grip - finger));
}

void ScrollView::release(bool flung) {
    const Drag drag = *std::exchange(_drag, std::nullopt);
    const Point velocity = flung && now() - drag.sampledAt < REST_TIME ? drag.velocity : Point{};
    const Point here = scrollPosition();
    const Point target = withinEnds(here + velocity * FLING_REACH);
    if (_snapToPages) {
        if (_glide) return;  // The tapped node has asked for a scroll of its own.
        const float page = along(here) / pageLength();
        const float aim =
            along(target) >= along(maxScroll()) ? std::ceil(page) : std::round(along(target) / pageLength());
        scrollToPage(static_cast<int>(std::clamp(aim, std::floor(page), std::ceil(page))), SNAP_TIME);
    } else if (const Point rest = restingPlace(target, 0); rest != here) {
        // Easing out starts at three times its mean speed, so the glide takes up the finger's. A finger that rested
        // leaves the view to settle.
        const float speed = velocity.length();
        scrollTo(rest, speed > 0 ? std::min(3 * (rest - here).length() / speed, 3 * FLING_REACH) : SETTLE_TIME);
    }
}

}  // namespace engine
