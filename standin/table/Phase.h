#pragma once

namespace standin {

enum class Phase {
    WAITING,  ///< No game runs: before the first one, or after the end of one.
    START_ROLL,
    ROLL,  ///< The seat whose turn it is has yet to roll.
    MOVE
};

}  // namespace standin
