/*
 * Runs the move-listing program as a separate process and compares its printed lines with known
 * answers. An input line holds the variant, the position, two dice and a flag for the first turn.
 * The answer lists the final positions, each after a count of the pips left unplayed. One helper
 * writes the input file, runs the program through the shell and collects the lines and exit status
 * for both tests.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct Output {
    std::vector<std::string> lines;
    int status;
};

/// Feeds the lines to the program and reads what it prints.
Output runMoves(const std::string& input) {
    // Each test runs in a process of its own, perhaps beside the others.
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) / ("moves-input-" + std::to_string(getpid()) + ".txt");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program starts.
    std::ofstream(file) << input;
    const std::string command = std::string("'") + BRINDEL_MOVES + "' < '" + file.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot start " + command);

    std::string output;
    char buffer[4096];
    // Reads to the end of the output before closing the pipe, whatever the number of blocks.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    const int status = pclose(pipe);
    std::filesystem::remove(file);

    // A program ended by a signal has no exit code and is reported as -1, which differs from
    // success.
    Output run{{}, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) run.lines.push_back(line);
    return run;
}

TEST(Moves, PrintsEachWayATurnCanEndOnItsOwnLine) {
    const struct {
        const char* what;
        const char* input;
        const char* output;
    } cases[] = {
        {"a roll that cannot be played", "classic 24.01;21.12;19.12 3 5 0", "8:19.12;21.12;24.01;"},
        {"only one die can be played, either one", "classic 8.01 6 5 0", "5:2.01; 6:3.01;"},
        {"a hit ends on the opponent's bar", "classic 13.01;11.11 2 5 0", "0:6.01;11.11; 0:6.01;25.11;"},
        {"a pin stays under the checker", "arabic 20.01;13.01;1.01;11.11;0.114 2 5 0",
         "0:0.114;1.01;11.11;11.01;15.01; 0:0.114;1.01;11.11;13.02; 0:0.114;1.01;6.01;11.11;20.01; "
         "0:0.114;1.01;8.01;11.11;18.01;"},
        {"a first double six takes two off the head", "long 11.115;23.015 6 6 1", "12:11.115;17.02;23.013;"},
        {"a later one takes one", "long 11.115;23.015 6 6 0", "18:11.115;17.01;23.014;"},
        {"one runner leaves the arabic head", "arabic 0.115;23.015 5 2 1", "0:0.115;16.01;23.014;"},
        {"the larger die bears off the rearmost checker", "classic 1.01;4.01;26.013;0.115 6 2 0",
         "0:0.115;1.01;26.014; 0:0.115;26.015;"},
    };
    std::string input;
    // All cases go through a single run, so the answers have to come back in the order of the
    // lines. For "8.01 6 5", the 6 leads to 2 with 5 pips left and the 5 leads to 3 with 6 left.
    for (const auto& c : cases) input += std::string(c.input) + '\n';

    const Output run = runMoves(input);
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), std::size(cases));
    for (std::size_t line = 0; line < std::size(cases); ++line)
        EXPECT_EQ(run.lines[line], cases[line].output) << cases[line].what;
}

TEST(Moves, AnUnreadableLineGivesAnEmptyOneAndFailsTheRun) {
    const Output run = runMoves("classic 23.02 1\nchess 23.02 1 2 0\nclassic 23.02 1 7 0\nclassic 23.01 1 2 0\n");
    // The first three lines lack fields, name an unknown variant or hold a die of 7. The fourth is
    // still answered, and its two routes to 20 give one position.
    EXPECT_EQ(run.lines, (std::vector<std::string>{"", "", "", "0:20.01;"}));
    EXPECT_NE(run.status, 0);
}

}  // namespace
