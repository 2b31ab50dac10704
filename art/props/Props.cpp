#include "props/Props.h"

namespace art {

void addPropJobs(std::vector<Job>&, const Path&) {}  // SEAM

}  // namespace art
