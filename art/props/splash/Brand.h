#pragma once

#include "props/board/Board.h"
#include "props/draw/SvgSheet.h"

namespace art::props {

/// The pictures that present the game outside its screens: on the splash, in promotions and in wall posts.
class Brand {
public:
    explicit Brand(const Path& root);

    const SvgSheet& sheet() const { return _sheet; }
    const Board& board() const { return _board; }

    /// The product's name over a ribbon with the game's name, such as "TAVLA".
    Sketch drawLogo(const std::string& game) const;
    Sketch drawMakersLogo() const;
    /// Checkers strewn on either side of the login buttons.
    Sketch drawStrewnCheckers() const;
    /// What lies behind the splash.
    Sketch drawBackdrop() const;

    /// The band of a background that is centred on `middle`, a share of its height.
    Sketch drawScene(const std::string& name, double width, double height, double middle) const;

private:
    SvgSheet _sheet;
    SvgSheet _scenes;
    Board _board;
};

}  // namespace art::props
