/*
 * Keeps a texture with an optional size, a tint and a corner radius, and hands them to the painter
 * as a box that starts at the node's own (0, 0).
 */
#include "engine/Image.h"

#include "engine/Painter.h"

namespace engine {

Image::Image(Texture texture) : _texture(std::move(texture)) {}

void Image::setTexture(const Texture& texture) {
    change(_texture, texture);
}

// Once stored, this size outlasts later textures; no setter clears it.
void Image::setSize(Size size) {
    change(_size, std::optional(size));
}

void Image::setTint(Color tint) {
    change(_tint, tint);
}

void Image::setCornerRadius(float radius) {
    change(_cornerRadius, radius);
}

Rect Image::contentBounds() const {
    return {0, 0, size().width, size().height};
}

void Image::paint(Painter& painter) {
    painter.draw(_texture, size(), {.tint = _tint, .cornerRadius = _cornerRadius});
}

}  // namespace engine
