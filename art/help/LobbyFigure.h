#pragma once

#include "layout/Element.h"
#include "props/draw/Sketch.h"

namespace art {

/// The lobby as the help pages show it, drawn from its own template.
class LobbyFigure {
public:
    explicit LobbyFigure(const Path& root);

    /// The picture without its marks, labelled from one section of the language file.
    props::Sketch lettered(const Element& texts) const;

private:
    props::Sketch _lobby;
};

}  // namespace art
