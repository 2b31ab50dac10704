// brindel-bench: one "name value" line for each figure of the client's speed, measured on the release build.
// It fails when a figure is over its limit, or can't be measured.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bench/Figures.h"

int main() {
    std::vector<bench::Figure> figures = bench::frameFigures();
    for (bench::Figure& figure : bench::sessionFigures()) figures.push_back(std::move(figure));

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
