#include "props/Jobs.h"
#include "props/dice/Roll.h"
#include "props/draw/Publish.h"

namespace art::props {

void addDiceJob(std::vector<Job>& jobs) {
    jobs.push_back({"dice", {"props/draw", "props/dice"}, "", [](Output& output) {
                        Sketches frames;
                        for (const Pose& pose : rollPoses())
                            frames.push_back({frameName("Dice", frames.size()), drawDie(pose)});
                        // Fetched at start-up and always moving when they are seen; the faces that come to rest
                        // are plain ivory and ink, which keep their look at a low quality too.
                        publishAtlas(output, "media/layout/Dice", frames,
                                     {.quality = 45, .alphaQuality = 73, .textureMasking = 80});
                    }});
}

}  // namespace art::props
