/*
 * Starts the game as a desktop program: reads the command line, checks the settings, opens the
 * platform and runs its loop. The options gather in `CommandLine`, and `play` turns them into what
 * the platform needs, with helpers that throw on bad input. `main` turns an exception into a
 * message on the error stream and an exit code.
 */
#include <malloc.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

#include "game/app/DeploymentSettings.h"
#include "game/app/Launch.h"
#include "platform/Guard.h"
#include "platform/Storage.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/File.h"

namespace program {
std::string_view embeddedFile(std::string_view fileName);
}

namespace {

namespace fs = std::filesystem;
using platform::DeviceKind;

// The keys are also the words that `--device` accepts, so a new entry here extends the option.
const std::map<std::string, DeviceKind> DEVICES{
    {"ios", DeviceKind::IOS}, {"android", DeviceKind::ANDROID}, {"tmarket", DeviceKind::TURKISH_STORE}};

// An option left empty was not given; `play` then chooses the default or leaves it to the
// platform.
struct CommandLine {
    std::optional<std::string> size;
    std::optional<std::string> device;
    std::string profile = "default";
    std::optional<std::string> settingsFile;
};

void complain(std::string_view what) {
    // A view need not end in a null character, so its length is passed along, as the `int` that
    // the format demands.
    std::fprintf(stderr, "brindel: %.*s\n", static_cast<int>(what.size()), what.data());
}

platform::PixelSize parseSize(const std::string& text) {
    constexpr int SMALLEST = 240;
    constexpr int LARGEST = 8192;
    platform::PixelSize size;
    char rest = 0;
    // The last `%c` matches only when something follows the height: `1136x640` gives 2 and goes
    // on, while `1136x640p` gives 3 and `1136` gives 1, and both are refused. Five digits at most
    // keep the numbers within an `int`.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2 ||
        std::min(size.width, size.height) < SMALLEST || std::max(size.width, size.height) > LARGEST) {
        throw std::runtime_error("--size: expected WIDTHxHEIGHT, each from " + std::to_string(SMALLEST) + " to " +
                                 std::to_string(LARGEST) + ", as in 1136x640");
    }
    return size;
}

fs::path profileFolder(const std::string& profile) {
    // The profile is one folder name, so a slash is refused even where the path would stay inside.
    if (!platform::staysInFolder(profile) || profile.find('/') != std::string::npos) {
        throw std::runtime_error("--profile: expected a plain name, not a path");
    }
    const char* data = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset, here and for HOME.
    if (data && *data) return fs::path(data) / "brindel" / profile;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/brindel" / profile;
    throw std::runtime_error("no folder for the player's data: neither XDG_DATA_HOME nor HOME is set");
}

std::string settingsText(const std::optional<std::string>& file) {
    if (!file) return std::string(program::embeddedFile("settings.json"));
    if (auto text = platform::readFile(*file)) return std::move(*text);
    throw std::runtime_error("--settings: can't read " + *file);
}

void play(const CommandLine& line) {
    const std::string settings = settingsText(line.settingsFile);
    // Wrong settings are told before a window opens, with or without a display.
    game::DeploymentSettings::parse(settings);
    // `DEVICES.at` finds its key because `main` has checked the option against the same map. The
    // bundle is located from the program's own file, so the game can be started from any working
    // directory.
    const auto desktop = platform::DesktopPlatform::open({
        .size = line.size ? std::optional(parseSize(*line.size)) : std::nullopt,
        .device = line.device ? DEVICES.at(*line.device) : DeviceKind::COMPUTER,
        .bundleFolder = fs::read_symlink("/proc/self/exe").parent_path() / BRINDEL_BUNDLE_FROM_PROGRAM,
        .dataFolder = profileFolder(line.profile),
    });
    // Connected before the launch, so that faults during it are told too. Locals die in reverse
    // order: the game first, then this connection, and the platform last.
    const auto faultLog = platform::faults().connect(complain);
    const auto game = game::launch(settings);
    desktop->run();
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    CLI::App app("Brindel: backgammon against live opponents.", "brindel");
    app.add_option("--size", line.size, "The window's size (default 1440x960, or what fits)")->type_name("WxH");
    app.add_option("--device", line.device, "Run as that device's edition")->check(CLI::IsMember(DEVICES));
    app.add_option("--profile", line.profile, "Whose options and cache to use: a second player on one machine")
        ->type_name("NAME");
    app.add_option("--settings", line.settingsFile, "Deployment settings in place of the built-in ones")
        ->type_name("FILE");

    // Writing to a socket or pipe whose other end has closed now returns an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // A decoded picture lives for a moment, till it is in video memory. Each goes straight to the system and back,
    // so that the freed ones leave no heap behind: the C library would otherwise raise this limit to the largest
    // freed, and keep the next ones in its heaps for good.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    try {
        app.parse(argc, argv);
        play(line);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // The library reports a request for help as an exception derived from `std::exception`, so
        // this handler must stand before the general one. `exit` prints the help and gives 0.
        return app.exit(help);
    } catch (const std::exception& error) {
        complain(error.what());
        return EXIT_FAILURE;
    }
}
