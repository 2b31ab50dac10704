#pragma once

#include "game/popup/Contestant.h"
#include "game/ui/View.h"

namespace game {

/// One pairing of the waiting view: a player at either end of a copy of the row's picture.
class FirstStageGame : public View {
public:
    explicit FirstStageGame(const engine::Image& background);

    void update(const Contestant& first, const Contestant& second);

private:
    struct Side {
        PictureSlot* picture = nullptr;
        engine::TextField* name = nullptr;

        void show(const Contestant& contestant) const;
    };

    Side addSide(float pictureX, float nameX, engine::HAlign align);

    Side _first;
    Side _second;
};

}  // namespace game
