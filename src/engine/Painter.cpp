/*
 * Turns a tree of nodes into the quads of a draw list. `paintTree` folds a node's map, alpha, clip
 * and mask into `_state`, lets the node and its children draw under it, and puts the outer state
 * back. What they draw enters through `fill`, `draw` or `drawSurface` and passes `add`, which
 * splits it over the mask's slices, and `addClipped`, which cuts it and appends the quad. Before
 * walking a subtree, `drawAgain` tries to copy its quads from the previous list, going by the note
 * `paintTree` left in the node.
 */
#include "engine/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/Image.h"
#include "engine/Slices.h"
#include "engine/Surface.h"

namespace engine {
namespace {

/// A glow is the node's silhouette drawn many times, faintly, on a spiral that fills a disc evenly.
constexpr int GLOW_COPIES = 20;
constexpr float GLOW_COPY_ALPHA = 0.16F;
constexpr float GOLDEN_ANGLE = 2.39996F;

/// The point of `to` that corresponds to `point` of `from`.
Point projected(Point point, const Rect& from, const Rect& to) {
    // 25 on a side from 0 to 100 becomes 0.625 on one from 0.5 to 1. `from` must not be empty;
    // `addClipped` drops empty boxes first.
    return {to.x + (point.x - from.x) / from.width * to.width, to.y + (point.y - from.y) / from.height * to.height};
}

std::array<std::uint8_t, 4> premultiplied(Color color, float alpha) {
    const auto channel = [alpha](Color value) {
        return static_cast<std::uint8_t>(static_cast<float>(value & 0xFF) * alpha + 0.5F);
    };
    // The last channel is a full 0xFF scaled, which is the alpha byte itself: 0xFF8000 at alpha
    // 0.5 makes 128, 64, 0, 128. `alpha` has to lie within 0 and 1 for the results to fit a byte.
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

}  // namespace

Painter::Painter(DrawList& list, const Rect& window, float viewportScale)
    : _list(list), _state{.clip = window}, _viewportScale(viewportScale) {}

Painter::Painter(DrawList& list, const DrawList* previous, const Rect& window, float viewportScale)
    : _list(list), _previous(previous), _noting(true), _state{.clip = window}, _viewportScale(viewportScale) {}

void Painter::paintTree(Node& node) {
    if (!node.visible() || node.alpha() == 0) return;
    // A note records neither mask nor glow, so quads made under them must not be kept or given
    // again.
    const bool noted = _noting && !_state.mask && !isPaintingGlow();
    if (noted && drawAgain(node)) return;
    const DrawList::Part start = _list.end();
    const int passesAsked = _passesAsked;
    const int masks = _masks;
    const std::uint64_t surfaces = Surface::changes();
    // What changes from here on, in this very pass too, clears it again.
    if (noted) node._unchanged = true;

    const State outer = _state;
    _state.transform = outer.transform * node.transform();
    _state.alpha *= node.alpha();
    if (node.clip()) _state.clip = intersection(_state.clip, _state.transform.mapRect(*node.clip()));
    if (const Image* mask = node.mask()) {
        // A mask is another node, whose changes this subtree does not hear of.
        ++_masks;
        _state.mask = mask;
        _state.maskTransform = mask->globalTransform();
    }
    if (!_state.clip.isEmpty()) {
        // Without the second test a glowing descendant would draw its 20 copies in each of the 20
        // passes.
        if (node.hasGlow() && !isPaintingGlow()) paintGlow(node, *node.glow());
        paintContent(node);
    }
    _state = outer;

    if (!noted) return;
    node._painted = {};
    // A listener called during the painting may have changed the node; its quads are then out of
    // date already, and the note stays empty.
    if (!node._unchanged || _passesAsked != passesAsked || _masks != masks || Surface::changes() != surfaces) return;
    // The outer state is noted, not the node's own, because `drawAgain` compares before the node's
    // map, clip and alpha are applied.
    node._painted = {.list = _list.number(),
                     .part = _list.since(start),
                     .transform = outer.transform,
                     .clip = outer.clip,
                     .alpha = outer.alpha,
                     .surfaces = surfaces};
}

bool Painter::drawAgain(Node& node) {
    const Node::Painted& was = node._painted;
    if (!_previous || !node._unchanged || was.list != _previous->number() || was.surfaces != Surface::changes() ||
        was.transform != _state.transform || was.clip != _state.clip || was.alpha != _state.alpha ||
        !_previous->canDrawAgain(was.part)) {
        return false;
    }
    node._painted.part = _list.addFrom(*_previous, was.part);
    // Only this node's note moves on to the new list. Those of its descendants still name an older
    // one, so when this node has to be walked again they are painted anew too.
    node._painted.list = _list.number();
    return true;
}

// Applies the node's map but not its own alpha, clip, mask or glow; the children go through
// `paintTree`, which applies theirs.
void Painter::paintAsShown(Node& node, const Matrix& parentTransform) {
    const State outer = _state;
    _state.transform = parentTransform * node.transform();
    paintContent(node);
    _state = outer;
}

void Painter::paintContent(Node& node) {
    node.paint(*this);
    // By index: a scroll view that settles as it is painted tells its listeners, who may change the tree.
    for (std::size_t i = 0; i < node.children().size(); ++i) paintTree(*node.children()[i]);
}

void Painter::paintGlow(Node& node, const Glow& glow) {
    const State plain = _state;
    _state.glowColor = glow.color;
    _state.alpha *= std::clamp(glow.alpha * GLOW_COPY_ALPHA, 0.0F, 1.0F);
    for (int copy = 1; copy <= GLOW_COPIES; ++copy) {
        // The square root gives each copy an equal share of the disc's area: at radius 4, copy 5
        // lies 2 away and copy 20 lies 4 away.
        const float distance = glow.radius * std::sqrt(static_cast<float>(copy) / GLOW_COPIES);
        const float angle = GOLDEN_ANGLE * static_cast<float>(copy);
        _state.transform = plain.transform * Matrix{.tx = distance * std::cos(angle), .ty = distance * std::sin(angle)};
        paintContent(node);
    }
    _state = plain;
}

bool Painter::isInSight(const Rect& box) const {
    return !intersection(_state.transform.mapRect(box), _state.clip).isEmpty();
}

void Painter::fill(Size size, const Brush& brush) {
    add({.toWindow = _state.transform, .box = {0, 0, size.width, size.height}, .brush = brush, .rounded = size});
}

void Painter::draw(const Texture& texture, Size size, const Brush& brush, const Matrix& placement) {
    const Surface* surface = texture.surface();
    if (!surface || !_list.want(*surface)) return;
    const Matrix toWindow = _state.transform * placement;
    for (const Slice& slice : Slices(texture.region(), size)) {
        // The box is the slice's but the rounding size is the whole picture's, so only the outer
        // corners are rounded.
        add({toWindow, slice.box, surface, surface->uvOf(slice.texels), brush, size});
    }
}

void Painter::drawSurface(const Surface& surface, const Matrix& toWindow, const std::optional<Rect>& clip) {
    if (!_list.want(surface)) return;
    const Rect outerClip = _state.clip;
    if (clip) _state.clip = intersection(outerClip, _state.transform.mapRect(*clip));
    // `toWindow` already leads to the window, so the node's map is left out here and serves only
    // the clip above.
    add({.toWindow = toWindow, .box = surface.extent(), .surface = &surface, .uv = surface.uvOf(surface.extent())});
    _state.clip = outerClip;
}

void Painter::add(const Shape& shape) {
    if (!_state.mask) return addClipped(shape, _state.clip, nullptr);
    const Texture& mask = _state.mask->texture();
    // Until its mask can be drawn, the shape is left out, not shown unmasked.
    if (!mask || !mask.surface()->isReadyToDraw()) return;
    for (const Slice& slice : Slices(mask.region(), _state.mask->size())) {
        const MaskSlice piece{*mask.surface(), _state.maskTransform.mapRect(slice.box),
                              mask.surface()->uvOf(slice.texels)};
        addClipped(shape, intersection(_state.clip, piece.box), &piece);
    }
}

/// An upright quad is cut here, which costs no draw call; only a turned one that crosses its clip needs the scissor.
void Painter::addClipped(const Shape& shape, const Rect& clip, const MaskSlice* mask) {
    const Rect inWindow = shape.toWindow.mapRect(shape.box);
    const Rect visible = intersection(inWindow, clip);
    if (visible.isEmpty() || shape.box.isEmpty()) return;
    const bool crosses = !clip.contains(inWindow);
    const bool upright = shape.toWindow.isUpright();
    // At scale 2 from the window's origin, a box 100 wide that is clipped at 150 is cut to 75.
    // `vertexAt` still measures against the uncut `shape.box`, so the picture does not shift.
    const Rect box = crosses && upright ? shape.toWindow.inverted().mapRect(visible) : shape.box;
    // What the four corners share is worked out once.
    platform::Vertex common;
    common.color = premultiplied(_state.glowColor.value_or(shape.brush.tint), _state.alpha * shape.brush.alpha);
    common.silhouette = isPaintingGlow();
    const float pixels = shape.brush.cornerRadius > 0 ? shape.toWindow.magnification() : 0;
    const auto at = [&](Point local) { return vertexAt(local, shape, mask, common, pixels); };
    _list.add({at(box.origin()), at({box.right(), box.y}), at({box.x, box.bottom()}), at({box.right(), box.bottom()})},
              shape.surface, mask ? &mask->surface : nullptr, crosses && !upright ? &clip : nullptr);
}

platform::Vertex Painter::vertexAt(Point local, const Shape& shape, const MaskSlice* mask,
                                   const platform::Vertex& common, float pixels) {
    const Point position = shape.toWindow.map(local);
    const Point uv = projected(local, shape.box, shape.uv);
    const Point maskUv = mask ? projected(position, mask->box, mask->uv) : Point{};
    platform::Vertex vertex = common;
    vertex.x = position.x;
    vertex.y = position.y;
    vertex.u = uv.x;
    vertex.v = uv.y;
    vertex.maskU = maskUv.x;
    vertex.maskV = maskUv.y;

    if (shape.brush.cornerRadius > 0) {
        const Point half = Point{shape.rounded.width, shape.rounded.height} * (pixels / 2);
        // Half the shorter side is the limit: a 40 by 20 box at magnification 2 with a radius of
        // 50 gets 20, not 100, and its ends become half circles.
        vertex.radius = std::min({shape.brush.cornerRadius * pixels, half.x, half.y});
        vertex.cornerX = local.x * pixels - half.x;
        vertex.cornerY = local.y * pixels - half.y;
        vertex.innerX = half.x - vertex.radius;
        vertex.innerY = half.y - vertex.radius;
    }
    return vertex;
}

}  // namespace engine
