// brindel-gallery: every screen and dialog as a PNG, by size and language.

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "gallery/Shoot.h"

namespace {

using Names = std::vector<std::string>;
using game::Language;

// An empty choice sets no restriction.
bool isChosen(const Names& chosen, std::string_view name) {
    return chosen.empty() || std::find(chosen.begin(), chosen.end(), name) != chosen.end();
}

std::vector<gallery::Shoot> chooseShoots(const Names& sizes, const Names& languages) {
    std::vector<gallery::Shoot> shoots;
    // Formats form the outer loop, so shoots start in the order of FORMATS, with all four
    // languages of a size together.
    for (const gallery::Format& format : gallery::FORMATS) {
        for (const Language::Id id : {Language::TURKISH, Language::RUSSIAN, Language::ENGLISH, Language::ARABIC}) {
            if (isChosen(sizes, format.name) && isChosen(languages, Language::languages.at(id))) {
                shoots.push_back({format, id});
            }
        }
    }
    return shoots;
}

// Filters a copy and leaves the registry whole. Unlike isChosen, an empty list of prefixes would
// keep nothing, as none_of is true of an empty range.
std::vector<gallery::Scene> chooseScenes(const Names& prefixes) {
    std::vector<gallery::Scene> scenes = gallery::Scenes::all();
    std::erase_if(scenes, [&](const gallery::Scene& scene) {
        return std::none_of(prefixes.begin(), prefixes.end(),
                            [&](auto& start) { return scene.name.starts_with(start); });
    });
    return scenes;
}

// Exceptions end here, so that the child process still leaves with an ordinary failure status.
bool runShoot(const gallery::Shoot& shoot, const std::vector<gallery::Scene>& scenes, const std::string& folder) {
    try {
        return shoot.run(scenes, folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindel-gallery: %s\n", error.what());
        return false;
    }
}

// Reaps whichever child ends first, not a particular one. The status is 0 only after a normal exit
// with success, so flaws, errors and signals all count as failure.
bool awaitShoot() {
    int status = 0;
    if (wait(&status) < 0) return false;
    if (WIFSIGNALED(status)) std::fprintf(stderr, "brindel-gallery: a shoot ended on signal %d\n", WTERMSIG(status));
    return status == 0;
}

/// A process has one platform at a time, so each shoot gets a process of its own. Answers how many failed.
int runInParallel(const std::vector<gallery::Shoot>& shoots, const std::vector<gallery::Scene>& scenes,
                  const std::string& folder, unsigned jobs) {
    // The shoots fill the cores already; the software rasteriser needs no threads of its own.
    setenv("LP_NUM_THREADS", "0", 0);
    // Each scene takes and frees the atlases' memory; keeping it saves the system's work of handing it out anew.
    mallopt(M_MMAP_MAX, 0);
    // With mappings turned off above, large blocks come from the heap, and this keeps free from
    // giving its top back to the system. The children inherit both settings through fork.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    int failed = 0;
    unsigned running = 0;
    for (const gallery::Shoot& shoot : shoots) {
        // Waits only when all the places are taken: with 4 jobs and 16 shoots, four start at once
        // and the fifth waits for one to end.
        for (; running >= jobs; --running) failed += !awaitShoot();
        const pid_t child = fork();
        // The child must exit here; going on with the loop, it would fork shoots of its own. exit
        // also flushes the output buffers copied by fork, so text still buffered in the parent at
        // that point would be printed twice.
        if (child == 0) std::exit(runShoot(shoot, scenes, folder) ? EXIT_SUCCESS : EXIT_FAILURE);
        if (child < 0) {
            std::perror("brindel-gallery");
            // A shoot that couldn't start counts as failed but takes no place, since there is no
            // child to wait for.
            ++failed;
        } else {
            ++running;
        }
    }
    // Collects those still running, so that the count covers every shoot.
    for (; running > 0; --running) failed += !awaitShoot();
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    Names sizes;
    Names languages;
    Names prefixes{""};
    // hardware_concurrency may answer 0 when it can't tell. At least one job is needed, as with
    // none the loop in runInParallel would wait before any child existed.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1U);
    bool list = false;

    Names knownSizes;
    for (const gallery::Format& format : gallery::FORMATS) knownSizes.emplace_back(format.name);
    const Names knownLanguages(Language::languages.begin(), Language::languages.end());

    CLI::App app("Writes each scene as DIR/<size>/<language>/<scene>.png, with a contact sheet beside each folder.");
    app.add_option("DIR", folder, "Where the pictures go")->required();
    app.add_option("--size", sizes, "Only these sizes")->delimiter(',')->check(CLI::IsMember(knownSizes));
    app.add_option("--language", languages, "Only these languages")
        ->delimiter(',')
        ->check(CLI::IsMember(knownLanguages));
    app.add_option("--scene", prefixes, "Only the scenes whose names begin so")->delimiter(',');
    app.add_option("--jobs", jobs, "Processes at a time")->check(CLI::Range(1, 256));
    app.add_flag("--list", list, "Print the scenes' names instead");
    // Returns from main by itself on a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    const std::vector<gallery::Scene> scenes = chooseScenes(prefixes);
    if (scenes.empty()) {
        std::fputs("brindel-gallery: no scene's name begins so\n", stderr);
        return EXIT_FAILURE;
    }
    // Comes after the choice of scenes, so the list respects the prefixes and is in order of name.
    if (list) {
        for (const gallery::Scene& scene : scenes) std::puts(scene.name.c_str());
        return EXIT_SUCCESS;
    }

    const std::vector<gallery::Shoot> shoots = chooseShoots(sizes, languages);
    const int failed = runInParallel(shoots, scenes, folder, jobs);
    // The last number counts shoots, not scenes: one with three flawed scenes adds 1, as does one
    // that crashed.
    std::printf("%zu scenes in %zu shoots, %d of them with flaws\n", scenes.size(), shoots.size(), failed);
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
