#include <sys/wait.h>

#include <array>
#include <cstdio>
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
    const auto textures = std::make_shared<Script>("textures");
    const auto memory = std::make_shared<Script>("memory");
    const auto idle = std::make_shared<Script>("idle");
    const auto figure = [](const std::shared_ptr<Script>& measure, const char* name) {
        return [measure, name] { return measure->figure(name); };
    };
    return {
        {"first_visit_s", 10, figure(visits, "first_visit_s")},
        {"return_visit_s", 5, figure(visits, "return_visit_s")},
        {"window_startup_s", FIXED_TIMERS_MS * 1.5 / 1000, figure(window, "window_startup_s")},
        {"window_startup_ratio", 1.5, [window] { return window->figure("window_startup_s") * 1000 / FIXED_TIMERS_MS; }},
        {"phone_drag_p95_ms", PHONE_FRAME_MS, figure(phone, "phone_drag_p95_ms")},
        {"phone_dice_p95_ms", PHONE_FRAME_MS, figure(phone, "phone_dice_p95_ms")},
        {"phone_list_p95_ms", PHONE_FRAME_MS, figure(phone, "phone_list_p95_ms")},
        {"phone_market_p95_ms", PHONE_FRAME_MS, figure(phone, "phone_market_p95_ms")},
        {"phone_result_longest_ms", PHONE_OPENING_MS, figure(phone, "phone_result_longest_ms")},
        {"page_desktop_lobby_texture_mb", 13, figure(textures, "page_desktop_lobby_texture_mb")},
        {"page_desktop_walk_texture_mb", 50, figure(textures, "page_desktop_walk_texture_mb")},
        {"page_phone_lobby_texture_mb", 38, figure(textures, "page_phone_lobby_texture_mb")},
        {"page_phone_walk_texture_mb", 88, figure(textures, "page_phone_walk_texture_mb")},
        {"window_lobby_rss_mb", 180, figure(memory, "window_lobby_rss_mb")},
        {"idle_page_frames", 20, figure(idle, "idle_page_frames")},
    };
}

}  // namespace bench
