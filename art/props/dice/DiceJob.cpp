#include "props/Jobs.h"
#include "props/dice/Roll.h"
#include "props/draw/Publish.h"

namespace art::props {

void addDiceJob(std::vector<Job>& jobs) {
    jobs.push_back({"dice", {"props/draw", "props/dice"}, "", [](Output& output) {
                        Sketches frames;
                        for (const Pose& pose : rollPoses())
                            frames.push_back({frameName("Dice", frames.size()), drawDie(pose)});
                        // Fetched at start-up: as close to the drawing as WebP at quality 45 was, for half the bytes.
                        publishAtlas(output, "media/layout/Dice", frames,
                                     AvifLook{.quantizer = 37, .alphaQuantizer = 41});
                    }});
}

}  // namespace art::props
