#pragma once

#include "engine/Image.h"
#include "game/piece/BoardTypes.h"

namespace game {

/// The picture of one checker, centred on its position in board coordinates and sized by the perspective.
class Checker : public engine::Node {
public:
    explicit Checker(Side type);

    Side type() const { return _type; }
    void changeSkin(const engine::Texture& mine, const engine::Texture& opponent);

    /// Goes there at once, ending a flight.
    void jumpTo(engine::Point place);
    /// Glides there from wherever it is, replacing an earlier flight.
    void flyTo(engine::Point place, std::function<void()> onArrival);

    void highlight() { _glow.setVisible(true); }
    void unhighlight() { _glow.setVisible(false); }
    /// The hint goes by itself after some seconds.
    void showHint();
    void hideHint();
    bool isHinted() const { return _hint.visible(); }

private:
    void standAt(engine::Point place);

    Side _type;
    engine::Image& _image;
    engine::Image& _glow;
    engine::Image& _hint;
    engine::Handle _flight;
    engine::Handle _hintTimer;
};

}  // namespace game
