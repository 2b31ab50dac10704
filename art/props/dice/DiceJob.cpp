#include "props/Jobs.h"
#include "props/dice/Roll.h"
#include "props/draw/Publish.h"

namespace art::props {

void addDiceJob(std::vector<Job>& jobs) {
    jobs.push_back({"dice", {"props/draw", "props/dice"}, "", [](Output& output) {
                        Sketches frames;
                        for (const Pose& pose : rollPoses())
                            frames.push_back({frameName("Dice", frames.size()), drawDie(pose)});
                        publishAtlas(output, "media/layout/Dice", frames);
                    }});
}

}  // namespace art::props
