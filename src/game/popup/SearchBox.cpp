/*
 * Wires one selector into the search dialog, either as two arrows that step through named bands or
 * as two buttons of which one is marked. Both forms keep the choice as a number in `_choice`: the
 * button actions change it, and the dialog reads it when it sends a search.
 */
#include "game/popup/SearchBox.h"

#include <algorithm>

#include "game/util/Library.h"

namespace game {
namespace {

constexpr int FEMALE = 0;
constexpr int MALE = 1;

}  // namespace

SearchBox::SearchBox(View& dialog, const BandParts& parts, const Bands& bands) {
    engine::TextField& shown = dialog.text(parts.holder, bands.front(), {.size = 24, .color = INK, .oneLine = true});
    // A range reads from its low end in every language.
    Library::setRightToLeft(shown, false);
    // The actions hold `this` and the text field by reference, so the box must stay where it was
    // built; the bands are copied.
    const auto step = [this, &shown, bands](int by) {
        _choice = std::clamp(_choice + by, 0, static_cast<int>(bands.size()) - 1);
        shown.setText(bands[static_cast<size_t>(_choice)]);
    };
    dialog.button(parts.leftArrow, [step] { step(-1); });
    dialog.button(parts.rightArrow, [step] { step(1); });
}

SearchBox::SearchBox(View& dialog) {
    const LabelLook look{.marginY = 1, .size = 22};
    Button& female = dialog.button("Female_Button", "femaleShort", {}, look);
    Button& male = dialog.button("Male_Button", "maleShort", {}, look);
    const auto choose = [this, &female, &male](int gender) {
        _choice = gender;
        (gender == FEMALE ? female : male).addImage();
        (gender == FEMALE ? male : female).removeImage();
    };
    female.setAction([choose] { choose(FEMALE); });
    male.setAction([choose] { choose(MALE); });
    choose(FEMALE);
}

}  // namespace game
