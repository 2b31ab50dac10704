#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// Shows a texture. Its bounds are the texture's nominal box, whatever was trimmed from it or bleeds outside it.
class Image : public Node {
public:
    explicit Image(Texture texture = {});

    const Texture& texture() const { return _texture; }
    /// The image follows the new texture's size unless it was given one with `setSize`.
    void setTexture(const Texture& texture);

    /// The size before the node's scale.
    Size size() const { return _size.value_or(_texture.size()); }
    /// Stretches the picture; a nine-slice keeps its borders.
    void setSize(Size size);
    void setSize(float width, float height) { setSize(Size{width, height}); }

    /// Multiplies the picture's colours.
    Color tint() const { return _tint; }
    void setTint(Color tint);
    /// Rounds the corners, by a radius in the image's own coordinates; half the side makes a square a disc.
    void setCornerRadius(float radius);

protected:
    Rect contentBounds() const override;
    void paint(Painter& painter) override;

private:
    Texture _texture;
    std::optional<Size> _size;
    Color _tint = WHITE;
    float _cornerRadius = 0;
};

}  // namespace engine
