#pragma once

#include "packer/Cache.h"

#include <map>
#include <mutex>

namespace art {

/// Brings a content tree up to date: runs the jobs whose sources have changed, packs the layout atlases that
/// they feed, and removes the files that no job makes any more.
class Packer {
public:
    /// `root` is the folder that the jobs' sources are relative to.
    Packer(Path root, Path contentFolder, Path cacheFolder);

    /// Throws the first failure, with the name of its job in front.
    void build(const std::vector<Job>& jobs);

private:
    /// What a job has left in the content tree, and from which sources.
    struct Record {
        std::string key;
        std::vector<std::string> files;

        bool operator==(const Record&) const = default;
    };
    struct Task {
        Job job;
        std::string key;
    };

    std::string keyOf(const Job& job);
    std::vector<Task> atlasTasks(const std::vector<Task>& tasks) const;
    Output resultOf(const Task& task) const;
    void runAll(const std::vector<Task>& tasks);
    void bringUpToDate(const Task& task);
    void readManifest();
    void writeManifest() const;
    void removeLeftovers() const;

    Path _root;
    Path _contentFolder;
    Cache _cache;
    std::map<Path, std::string> _sourceDigests;
    std::map<std::string, Record> _previous;
    std::map<std::string, Record> _current;
    std::mutex _currentMutex;
};

}  // namespace art
