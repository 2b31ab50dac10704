/*
 * Appends the props' jobs to the caller's list in a fixed order, dice first and sounds last.
 */
#include "props/Props.h"

#include "props/Jobs.h"

namespace art {

void addPropJobs(std::vector<Job>& jobs, const Path& root) {
    props::addDiceJob(jobs);
    props::addBoardJobs(jobs, root);
    props::addSceneJobs(jobs, root);
    props::addSplashJobs(jobs, root);
    props::addMarketJobs(jobs, root);
    props::addFigureJobs(jobs, root);
    props::addSoundJob(jobs);
}

}  // namespace art
