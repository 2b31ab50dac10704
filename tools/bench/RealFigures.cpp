#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench/Figures.h"
#include "bench/Measure.h"

namespace bench {
namespace {

/// The most main-thread time of a frame on a phone's processor that leaves a mid phone room at 60 frames a second.
constexpr double PHONE_FRAME_MS = 8;
/// The most that a scene's frames on that processor may cost over a bare page's given the same input at the same time:
/// Chromium's own work for an input and a frame is most of a frame, and on a shared machine it follows the load.
constexpr double PHONE_OVER_FLOOR = 1.3;
/// The bare page's own frames are the machine's, and have no limit.
constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();
/// The longest frame of a dialog's opening on that processor: past it the browser counts a long task, and a tap's
/// answer shows late enough to be seen.
constexpr double PHONE_OPENING_MS = 50;

/// One of the browser tests' measures of the real programs (tests/browser/measure.js), run once however many of
/// its figures are asked for.
class Script {
public:
    explicit Script(std::string what) : _what(std::move(what)) {}

    double figure(const std::string& name) {
        if (_failure) throw std::runtime_error(*_failure);
        if (!_figures) {
            try {
                _figures = run();
            } catch (const std::exception& error) {
                _failure = error.what();
                throw;
            }
        }
        const auto figure = _figures->find(name);
        if (figure == _figures->end()) throw std::runtime_error("the measure " + _what + " gave no " + name);
        return figure->second;
    }

private:
    /// Its "name value" lines. What it says of its trouble goes to the standard error as it is.
    std::map<std::string, double> run() const {
        const std::string command = "'" BRINDEL_SOURCE_DIR "/tests/browser/run' measure " + _what;
        std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        if (!output) throw std::runtime_error("can't run " + command);
        std::string text;
        std::array<char, 256> chunk{};
        while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), output.get())) {
            text.append(chunk.data(), read);
        }
        const int status = pclose(output.release());
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("can't be measured: " + command + " failed");
        }

        std::map<std::string, double> figures;
        std::istringstream lines(text);
        std::string name;
        double value = 0;
        while (lines >> name >> value) figures[name] = value;
        return figures;
    }

    std::string _what;
    std::optional<std::map<std::string, double>> _figures;
    std::optional<std::string> _failure;
};

}  // namespace

std::vector<Figure> realFigures() {
    const auto visits = std::make_shared<Script>("visits");
    const auto window = std::make_shared<Script>("window");
    const auto phone = std::make_shared<Script>("phone");
    // Each screen's walk by itself, so that the two can be counted side by side.
    const auto desktopTextures = std::make_shared<Script>("textures desktop");
    const auto phoneTextures = std::make_shared<Script>("textures phone");
    const auto memory = std::make_shared<Script>("memory");
    const auto idle = std::make_shared<Script>("idle");
    const auto figure = [](const std::shared_ptr<Script>& measure, std::string name) {
        return [measure, name = std::move(name)] { return measure->figure(name); };
    };
    std::vector<Figure> figures{
        {"first_visit_s", 10, figure(visits, "first_visit_s")},
        {"return_visit_s", 5, figure(visits, "return_visit_s")},
        {"window_startup_s", FIXED_TIMERS_MS * 1.5 / 1000, figure(window, "window_startup_s")},
        {"window_startup_ratio", 1.5, [window] { return window->figure("window_startup_s") * 1000 / FIXED_TIMERS_MS; }},
        {"page_desktop_lobby_texture_mb", 13, figure(desktopTextures, "page_desktop_lobby_texture_mb")},
        {"page_desktop_walk_texture_mb", 50, figure(desktopTextures, "page_desktop_walk_texture_mb")},
        {"page_phone_lobby_texture_mb", 38, figure(phoneTextures, "page_phone_lobby_texture_mb")},
        {"page_phone_walk_texture_mb", 88, figure(phoneTextures, "page_phone_walk_texture_mb")},
        {"window_lobby_rss_mb", 180, figure(memory, "window_lobby_rss_mb")},
        {"idle_page_frames", 20, figure(idle, "idle_page_frames")},
    };
    for (const char* scene : {"drag", "dice", "list", "market"}) {
        const std::string name = std::string("phone_") + scene;
        const std::string floor = std::string("phone_floor_") + scene + "_p95_ms";
        figures.push_back({name + "_p95_ms", PHONE_FRAME_MS, figure(phone, name + "_p95_ms")});
        figures.push_back({floor, NO_LIMIT, figure(phone, floor)});
        figures.push_back({name + "_ratio", PHONE_OVER_FLOOR, figure(phone, name + "_ratio")});
    }
    figures.push_back({"phone_result_longest_ms", PHONE_OPENING_MS, figure(phone, "phone_result_longest_ms")});
    return figures;
}

}  // namespace bench
