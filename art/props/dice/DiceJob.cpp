#include "props/Jobs.h"
#include "props/dice/Roll.h"
#include "props/draw/Publish.h"

namespace art::props {

void addDiceJob(std::vector<Job>& jobs) {
    jobs.push_back({"dice", {"props/draw", "props/dice"}, "", [](Output& output) {
                        Sketches frames;
                        for (const Pose& pose : rollPoses())
                            frames.push_back({frameName("Dice", frames.size()), drawDie(pose)});
                        // Small and always moving when they are seen, so they are fetched at start-up for less.
                        publishAtlas(output, "media/layout/Dice", frames, 75);
                    }});
}

}  // namespace art::props
