#pragma once

#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// Walks the tree for one frame, and gives each node's `paint` the means to draw in its own coordinates.
///
/// A frame's painter notes in each node which quads of the frame's list it and its children gave, and under what.
/// In the next frame a node that nothing has changed in since, drawn under the same map, clip and alpha, with every
/// surface as it was, gives those quads again from the last frame's list, without its subtree being walked: a
/// board under moving dice, or a screen around a scrolling list, costs a copy. What is drawn under a mask or as a
/// glow, a subtree with a mask in it, and one that asks for another pass, is always painted.
class Painter {
public:
    /// How a quad is coloured and shaped.
    struct Brush {
        Color tint = WHITE;
        float alpha = 1;
        float cornerRadius = 0;
    };

    /// `viewportScale` is the pixels per unit of the scene. This painter leaves the nodes' notes as they are.
    Painter(DrawList& list, const Rect& window, float viewportScale);
    /// A frame's painter. `previous` is the list of the frame before, whose quads may be given again; null
    /// paints every node.
    Painter(DrawList& list, const DrawList* previous, const Rect& window, float viewportScale);

    void paintTree(Node& node);
    /// As `paintTree`, though the node itself be hidden or transparent, and wherever it lies: within a parent
    /// that maps to the window by `parentTransform`. Its children are painted as they stand.
    void paintAsShown(Node& node, const Matrix& parentTransform);

    /// From the painted node's coordinates to the window's.
    const Matrix& transform() const { return _state.transform; }
    float viewportScale() const { return _viewportScale; }
    /// Whether any of `box` lies within the clips.
    bool isInSight(const Rect& box) const;
    /// Whether this is one of the extra passes that make a glow.
    bool isPaintingGlow() const { return _state.glowColor.has_value(); }

    void fill(Size size, const Brush& brush);
    /// Draws the texture's nominal box at `size`, placed within the node by `placement`.
    void draw(const Texture& texture, Size size, const Brush& brush, const Matrix& placement = {});
    /// Draws a whole surface through a map from its texels to the window; `clip` is in the node's coordinates.
    void drawSurface(const Surface& surface, const Matrix& toWindow, const std::optional<Rect>& clip);

    /// Asks to be painted again in the next frame even if nothing changes.
    void requestAnotherPass() { ++_passesAsked; }
    bool wantsAnotherPass() const { return _passesAsked > 0; }

private:
    struct State {
        Matrix transform;
        Rect clip;  ///< In the window.
        float alpha = 1;
        const Image* mask = nullptr;
        Matrix maskTransform;
        std::optional<Color> glowColor;
    };
    struct Shape {
        Matrix toWindow;
        Rect box;
        const Surface* surface = nullptr;
        Rect uv;
        Brush brush;
        Size rounded;  ///< The box from the origin whose corners the brush rounds.
    };
    /// One slice of the mask: where it is in the window, and in its texture.
    struct MaskSlice {
        const Surface& surface;
        Rect box;
        Rect uv;
    };

    void paintContent(Node& node);
    /// Gives again what the node drew in the frame before, if that holds; answers whether it did.
    bool drawAgain(Node& node);
    void paintGlow(Node& node, const Glow& glow);
    void add(const Shape& shape);
    void addClipped(const Shape& shape, const Rect& clip, const MaskSlice* mask);
    /// `common` holds what the quad's corners share; `pixels` is the shape's magnification if its corners round.
    static platform::Vertex vertexAt(Point local, const Shape& shape, const MaskSlice* mask,
                                     const platform::Vertex& common, float pixels);

    DrawList& _list;
    const DrawList* _previous = nullptr;
    bool _noting = false;
    State _state;
    float _viewportScale;
    int _passesAsked = 0;
    int _masks = 0;
};

}  // namespace engine
