// brindel-soak: whole games by touches against the stand-in, with random touches, faults and a hostile server.
//
//     brindel-soak --seed N --games N [--faults] [--hostile]
//
// It ends with the line "games=N faults=N desyncs=N stuck=N", and exits with 1 when a position differed from
// the referee's or the player could not get back to the lobby. A run is repeated exactly by its seed.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "soak/Soak.h"

int main(int argc, char** argv) {
    soak::Settings settings;
    CLI::App app("Plays whole games against the stand-in, with random touches and faults, from a seed", "brindel-soak");
    app.add_option("--seed", settings.seed, "Chooses everything that is left to chance")->capture_default_str();
    app.add_option("--games", settings.games, "How many games to play to their end")
        ->capture_default_str()
        ->check(CLI::Range(1, 1'000'000));
    app.add_flag("--faults", settings.faults, "Cuts, stalls and splits the link, and fails downloads and writes");
    app.add_flag("--hostile", settings.hostile, "Changes, drops and reorders what the server sends");
    app.add_flag("--verbose", settings.verbose, "Tells of each game on standard error");
    CLI11_PARSE(app, argc, argv);

    soak::Soak soak(settings);
    soak::Tally tally;
    try {
        tally = soak.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindel-soak: seed %llu: %s\n", static_cast<unsigned long long>(settings.seed),
                     error.what());
        return 2;
    }
    if (!soak.trouble().empty()) {
        std::fprintf(stderr, "brindel-soak: seed %llu, after %d games: %s\n",
                     static_cast<unsigned long long>(settings.seed), tally.games, soak.trouble().c_str());
    }
    std::printf("games=%d faults=%d desyncs=%d stuck=%d\n", tally.games, tally.faults, tally.desyncs, tally.stuck);
    return tally.desyncs + tally.stuck == 0 ? 0 : 1;
}
