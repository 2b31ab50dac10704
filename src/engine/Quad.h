#pragma once

#include "engine/Node.h"

namespace engine {

/// A rectangle of one colour. Like any node it takes touches even at alpha 0.
class Quad : public Node {
public:
    Quad(float width, float height, Color color = WHITE);

    Size size() const { return _size; }
    void setSize(float width, float height);
    Color color() const { return _color; }
    void setColor(Color color);
    void setCornerRadius(float radius);

protected:
    Rect contentBounds() const override;
    void paint(Painter& painter) override;

private:
    Size _size;
    Color _color;
    float _cornerRadius = 0;
};

}  // namespace engine
