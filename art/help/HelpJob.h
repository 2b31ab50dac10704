#pragma once

#include "packer/Job.h"

namespace art {

/// Adds the job of the help atlas: one texture for each language, and the region list that they share. The
/// pictures are made of the real lobby and the real board, with the marks of Marks.xml on top.
void addHelpJob(std::vector<Job>& jobs, const Path& root);

}  // namespace art
