#pragma once

#include "game/popup/PopupArgs.h"
#include "game/popup/PopupClass.h"

namespace game {

/// The choice of a variant, for a quick game or for the list of tournaments.
class SelectionBackgammon : public Dialog<SelectionBackgammonArgs> {
public:
    SelectionBackgammon();

    void update(const SelectionBackgammonArgs& args) override;

private:
    void choose(const std::string& variant);

    SelectionBackgammonArgs::SelectionType _selectionType = SelectionBackgammonArgs::QUICK_GAME;
};

}  // namespace game
