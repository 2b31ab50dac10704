#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// One measured figure and the most that it may be.
struct Figure {
    std::string name;
    double limit = 0;
    std::function<double()> measure;
};

/// The figures of single frames: their cost, draw calls, allocations, idleness and lag.
std::vector<Figure> frameFigures();
/// The figures of whole sessions: start-up, video memory and the heap over many games.
std::vector<Figure> sessionFigures();
/// The figures of the real programs: the page's visits over a phone's link, its frames on a phone's processor and
/// the desktop window's start-up.
std::vector<Figure> realFigures();

}  // namespace bench
