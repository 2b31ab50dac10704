/*
 * Starts the real client as a separate process with a wrong option, a bad settings file or no
 * display, and checks that it fails with a single line on stderr. The fixture's temporary folder
 * holds the settings files and serves as the client's data folder.
 */
#include <sys/wait.h>

#include <cstdio>

#include "engine/DesktopFixture.h"
#include "platform/desktop/File.h"
#include "support/Files.h"

namespace {

struct Outcome {
    int status = -1;
    std::string complaint;
};

/// Runs the client without a display, and gives its exit status and what it wrote to stderr.
class CommandLine : public DesktopFixture {
protected:
    Outcome run(const std::string& arguments) const {
        // The order of the redirections matters: stderr is first sent to the pipe, and only then
        // stdout is discarded. The other way round, both would be lost. Naming the x11 driver
        // keeps SDL from choosing one that needs no display.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 XDG_DATA_HOME='" +
                                    folder.string() + "' '" BRINDEL_CLIENT "' " + arguments + " 2>&1 >/dev/null";
        FILE* output = ::popen(command.c_str(), "r");
        Outcome outcome;
        char buffer[4096];
        // Reads to the end before pclose waits for the process, which could otherwise block on a
        // full pipe.
        for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, output)) > 0;) {
            outcome.complaint.append(buffer, count);
        }
        const int status = ::pclose(output);
        // The exit code has a meaning only if the process exited normally; otherwise -1 is given.
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    std::string settingsFile(const std::string& name, const std::string& text) const {
        platform::replaceFile(folder / name, text);
        return (folder / name).string();
    }
};

TEST_F(CommandLine, AWrongOptionSettingsFileOrMissingDisplayGetsOneLineAndFails) {
    std::string settings = support::defaultSettings();
    // Cuts off the last closing brace to add one more key behind the valid ones.
    const std::string withUnknown = settings.substr(0, settings.rfind('}')) + ", \"gameServer\": \"a\"}";
    // The 10 is the length of the key with both its quotes. The change is made in a copy, where
    // the position found in the original still fits.
    const std::string withoutPort = std::string(settings).replace(settings.find("\"gamePort\""), 10, "\"gamePorts\"");

    const struct {
        std::string arguments;
        std::string told;
    } cases[] = {
        {"--sise 960x640", "--sise"},
        {"--size 960", "--size"},
        {"--size 100x100", "--size"},
        {"--device windows", "--device"},
        {"--profile ../other", "--profile"},
        {"--settings '" + (folder / "none.json").string() + "'", "can't read"},
        {"--settings '" + settingsFile("broken.json", "{\"gamePort\": ") + "'", "not a JSON object"},
        {"--settings '" + settingsFile("unknown.json", withUnknown) + "'", "\"gameServer\" is not a known setting"},
        {"--settings '" + settingsFile("renamed.json", withoutPort) + "'", "\"gamePort\" is missing"},
        {"", "no display"},
    };
    for (const auto& each : cases) {
        const Outcome outcome = run(each.arguments);
        EXPECT_NE(outcome.status, 0) << each.arguments;
        EXPECT_TRUE(outcome.complaint.starts_with("brindel: ")) << outcome.complaint;
        // The first line break has to be the last character. Empty output would pass this check,
        // as npos equals 0 - 1, but it fails the one for the prefix.
        EXPECT_EQ(outcome.complaint.find('\n'), outcome.complaint.size() - 1) << outcome.complaint;
        EXPECT_NE(outcome.complaint.find(each.told), std::string::npos) << outcome.complaint;
    }
}

}  // namespace
