#pragma once

#include <array>
#include <string_view>

#include "game/ui/View.h"

namespace game {

/// One selector of the player search. It wires parts of the dialog, which keeps it as a member.
class SearchBox {
public:
    using Bands = std::array<std::string_view, 5>;

    /// The names of a band selector's parts.
    struct BandParts {
        std::string_view holder;
        std::string_view leftArrow;
        std::string_view rightArrow;
    };

    /// Steps through the bands, and stops at either end.
    SearchBox(View& dialog, const BandParts& parts, const Bands& bands);
    /// Chooses the gender.
    explicit SearchBox(View& dialog);
    SearchBox(const SearchBox&) = delete;
    SearchBox& operator=(const SearchBox&) = delete;

    /// What the server is told: the band's index, or 0 for female and 1 for male.
    int getParameter() const { return _choice; }

private:
    int _choice = 0;
};

}  // namespace game
