#pragma once

#include "standin/rules/Position.h"

namespace standin {

/// What a table is played for.
struct Terms {
    Variant variant = Variant::CLASSIC;
    int stake = 0;
    int turnSeconds = 60;
    int tournamentId = -1;

    bool isTournament() const { return tournamentId != -1; }
    /// Bounds what a client may ask for; the dialogs offer far less.
    bool isSane() const { return stake >= 0 && stake <= 1'000'000 && turnSeconds >= 1 && turnSeconds <= 3600; }
};

}  // namespace standin
