// brindel-bench: one "name value" line for each figure of the client's speed, measured on the release build.
// It fails when a figure is over its limit, or can't be measured. Names on the command line measure only those.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "bench/Figures.h"

int main(int argc, char** argv) {
    std::vector<bench::Figure> figures = bench::frameFigures();
    for (bench::Figure& figure : bench::sessionFigures()) figures.push_back(std::move(figure));
    for (bench::Figure& figure : bench::realFigures()) figures.push_back(std::move(figure));
    const std::vector<std::string_view> chosen(argv + 1, argv + argc);
    if (!chosen.empty()) {
        std::erase_if(figures, [&](const bench::Figure& figure) {
            return std::find(chosen.begin(), chosen.end(), figure.name) == chosen.end();
        });
    }

    int failed = 0;
    for (const bench::Figure& figure : figures) {
        try {
            const double value = figure.measure();
            std::printf(value >= 100 ? "%s %.0f\n" : "%s %.3g\n", figure.name.c_str(), value);
            if (value > figure.limit) {
                std::fprintf(stderr, "brindel-bench: %s is over its limit of %g\n", figure.name.c_str(), figure.limit);
                ++failed;
            }
        } catch (const std::exception& error) {
            std::printf("%s failed\n", figure.name.c_str());
            std::fprintf(stderr, "brindel-bench: %s: %s\n", figure.name.c_str(), error.what());
            ++failed;
        }
        std::fflush(stdout);
    }
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
