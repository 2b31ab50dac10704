// brindel-moves: every way in which a roll can be played by the client's own rules, for comparing them with
// other programs'.

#include <CLI/CLI.hpp>

#include <iostream>
#include <set>
#include <sstream>
#include <utility>

#include "game/piece/BoardModel.h"
#include "game/piece/BoardState.h"

namespace {

using namespace game;

// Used both for reading a state and for writing one, so the printed states are seen from the same
// seat as those read.
constexpr int MY_SEAT = 0;

constexpr const char* DESCRIPTION =
    "Reads lines \"VARIANT STATE DIE1 DIE2 FIRST\" and prints for each every PIPSLEFT:STATE in which the turn can "
    "end.\n"
    "VARIANT is classic, long or arabic; STATE is a board state string with the player to move as seat 0;\n"
    "FIRST is 1 on that player's first roll, else 0. A line that cannot be read gives an empty line.";

std::optional<BoardModel> readTurn(const std::string& line) {
    std::istringstream fields(line);
    std::string name, text;
    int first = 0, second = 0;
    bool firstRoll = false;
    // Reading into a bool accepts only 0 or 1, so a 2 in the last field fails the whole line.
    // Anything after the fifth field is left unread.
    if (!(fields >> name >> text >> first >> second >> firstRoll)) return std::nullopt;

    const Variant variant = variantNamed(name);
    const auto state = BoardState::parse(text);
    if (variant == Variant::UNKNOWN || !state || !isDieValue(first) || !isDieValue(second)) return std::nullopt;

    BoardModel board;
    // The variant is set first, then the stacks replace its starting position, and the roll is
    // dealt last, once the board knows whether it is the player's first.
    board.restart(variant);
    board.restack(state->stacks(variant, MY_SEAT));
    board.setBeginning(firstRoll);
    board.dealOwnRoll(first, second);
    return board;
}

/// Tries every order of moves, visiting each intermediate position once.
class TurnSearch {
public:
    explicit TurnSearch(const BoardModel& board) { visit(board); }

    const std::set<std::string>& endings() const { return _endings; }

private:
    void visit(const BoardModel& board) {
        const int pipsLeft = board.dice().totalDie();
        // The pips left are part of the key, so the same stacks with different dice still to play
        // count as two positions. With a roll of 5 and 3, playing 5 then 3 or 3 then 5 with one
        // checker ends in the same key, and the second arrival stops here.
        std::string outcome = std::to_string(pipsLeft) + ':' + BoardState::write(board.position(), MY_SEAT);
        if (!_visited.insert(outcome).second) return;

        bool moved = false;
        for (SlotIndex from = 0; from <= slots::MY_BAR; ++from) {
            for (const SlotIndex to : board.waysFrom(from)) {
                // Each move is played on a copy, so the board being walked stays as it was for the
                // moves that follow.
                BoardModel next = board;
                next.play({from, to});
                visit(next);
                moved = true;
            }
        }
        // Only a position without any further move is an ending. A roll that cannot be played at
        // all therefore gives one ending: the starting position with all its pips left.
        if (!moved) _endings.insert(std::move(outcome));
    }

    std::set<std::string> _visited;
    // Being a sorted set, it prints the endings in the same order whatever order the moves were
    // tried in.
    std::set<std::string> _endings;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(DESCRIPTION, "brindel-moves");
    CLI11_PARSE(app, argc, argv);

    int status = EXIT_SUCCESS;
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        if (const auto board = readTurn(line)) {
            const TurnSearch search(*board);
            const char* separator = "";
            // The exchange yields the empty string once and a space from then on, so no space
            // leads or trails the line.
            for (const std::string& ending : search.endings()) std::cout << std::exchange(separator, " ") << ending;
        } else {
            std::cerr << "line " << number << ": expected VARIANT STATE DIE1 DIE2 FIRST\n";
            status = EXIT_FAILURE;
        }
        std::cout << '\n';
    }
    return status;
}
