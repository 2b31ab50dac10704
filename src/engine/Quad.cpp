/*
 * Draws a plain rectangle from the node's origin: the setters go through `change`, so only a new
 * value causes repainting, and `paint` leaves the node's alpha to the painter, which has already
 * applied it.
 */
#include "engine/Quad.h"

#include "engine/Painter.h"

namespace engine {

Quad::Quad(float width, float height, Color color) : _size{width, height}, _color(color) {}

void Quad::setSize(float width, float height) {
    change(_size, Size{width, height});
}

void Quad::setColor(Color color) {
    change(_color, color);
}

void Quad::setCornerRadius(float radius) {
    change(_cornerRadius, radius);
}

Rect Quad::contentBounds() const {
    return {0, 0, _size.width, _size.height};
}

void Quad::paint(Painter& painter) {
    painter.fill(_size, {.tint = _color, .cornerRadius = _cornerRadius});
}

}  // namespace engine
