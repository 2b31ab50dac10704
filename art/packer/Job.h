#pragma once

#include "packer/Files.h"
#include "packer/Region.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace art {

/// One of the two resolutions of the content tree.
struct Scale {
    const char* folder;
    /// Pixels to a design unit.
    double density;
};

inline constexpr std::array<Scale, 2> SCALES{{{"x", 1.5}, {"2x", 2}}};

/// What a job has made.
struct Output {
    struct File {
        std::string path;
        std::string bytes;
    };
    struct SharedRegion {
        std::string scaleFolder;
        Region region;
    };

    /// A file of the content tree; `path` starts at its root ("2x/media/...", "app/...").
    void addFile(std::string path, std::string bytes) { files.push_back({std::move(path), std::move(bytes)}); }

    /// A region for the job's layout atlas at that scale.
    void addRegion(const Scale& scale, Region region) { regions.push_back({scale.folder, std::move(region)}); }

    std::vector<File> files;
    std::vector<SharedRegion> regions;
};

/// A piece of the content that is made, cached and made again as a whole. Jobs run side by side on several threads.
struct Job {
    /// Unique; errors are reported under it, so a job made from one file carries that file's name.
    std::string name;
    /// Every file or folder that the result depends on, the generator's own code included, relative to art/.
    /// The job runs again only when one of them, or the packer itself, has changed.
    std::vector<Path> sources;
    /// The layout atlas ("Collection", "Popup", ...) that takes the job's regions, if it makes any.
    std::string atlas = {};
    /// Throws on a bad source.
    std::function<void(Output&)> run;
};

}  // namespace art
