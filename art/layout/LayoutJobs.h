#pragma once

#include "layout/LayoutSource.h"
#include "packer/Job.h"

namespace art {

/// Adds the jobs of everything under `root`/templates: one for each source's pictures, and one for each template.
/// Adds one more for each source under `root`/pictures, whose sketches become files of their own.
void addLayoutJobs(std::vector<Job>& jobs, const Path& root);

/// The sources at `path` (a file or a template's folder, relative to `root`) in drawing order, each with its path.
std::vector<std::pair<Path, LayoutSource>> readLayoutSources(const Path& root, const Path& path);

}  // namespace art
