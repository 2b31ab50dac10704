#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "platform/Guard.h"
#include "standin/program/Sockets.h"

int main(int argc, char** argv) {
    // A random seed unless --seed replaces it; the ready line prints the one in use, so a run can
    // be repeated.
    standin::Options options{.seed = std::random_device()()};
    int gamePort = 9899;
    int webPort = 9900;

    CLI::App app("Brindel's local outside world: game server, web hosts and sparring players, on loopback only.");
    app.add_option("--content", options.contentFolder, "The content tree, served at /content/")
        ->check(CLI::ExistingDirectory);
    app.add_option("--site", options.siteFolder, "The browser edition, served at /")->check(CLI::ExistingDirectory);
    app.add_option("--port", gamePort, "The game link's TCP port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--http-port", webPort, "The web port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--seed", options.seed, "Makes the dice repeatable");
    app.add_flag("--advert", options.advert, "Offers an advert, which a client shows after each game but its first");
    app.add_option("--open-tables", options.openTables, "How many tables wait for an opponent in each lobby zone")
        ->check(CLI::Range(0, 10'000))
        ->capture_default_str();
    // Returns from main by itself on bad arguments or --help.
    CLI11_PARSE(app, argc, argv);

    const auto complain = [](std::string_view what) { std::cerr << "brindel-standin: " << what << '\n'; };
    const platform::Handle faults = platform::faults().connect(complain);
    try {
        standin::Sockets sockets(options, gamePort, webPort);
        sockets.stopOnSignal();
        // Asks the sockets for the ports, since an option of 0 is replaced by a free one.
        // std::endl flushes, so a process reading this through a pipe sees it at once.
        std::cout << "ready game=127.0.0.1:" << sockets.gamePort() << " web=http://127.0.0.1:" << sockets.webPort()
                  << " link=ws://127.0.0.1:" << sockets.webPort() << "/link seed=" << options.seed << std::endl;
        sockets.run();
    } catch (const std::exception& error) {
        complain(error.what());
        return 1;
    }
}
