#pragma once

#include "packer/Job.h"

namespace art {

/// Adds the jobs of everything that is not a layout: boards, dice, gifts, avatars, the splash and the sounds.
/// `root` is the art folder.
void addPropJobs(std::vector<Job>& jobs, const Path& root);

}  // namespace art
