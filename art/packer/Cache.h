#pragma once

#include "packer/Job.h"

#include <optional>

namespace art {

/// Results of jobs by the digest of their sources. Several builds may share the folder at the same time.
class Cache {
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    /// Nothing for a key that was never stored, or whose file is damaged.
    std::optional<Output> load(const std::string& key) const;
    void store(const std::string& key, const Output& output) const;

    /// Removes the entries that were used longest ago until the folder is of a reasonable size.
    void prune() const;

private:
    Path fileOf(const std::string& key) const { return _folder / (key + ".job"); }

    Path _folder;
};

}  // namespace art
