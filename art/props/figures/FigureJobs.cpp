/*
 * Makes the avatars and the numbered portraits as one job. An avatar with an emoji becomes a still
 * picture on a medallion; one without becomes a Puppet, published as idle frames for the market
 * and as a skeletal file for the table. Both kinds share the market path, while the portraits are
 * written once, without a scale folder.
 */
#include "packer/Encode.h"
#include "props/Jobs.h"
#include "props/draw/Lettering.h"
#include "props/figures/Puppet.h"

namespace art::props {
namespace {

/// An avatar measures 64 units in a player's panel, and 100 in the market.
constexpr double TABLE_ZOOM = 0.64;

struct Figure {
    const char* name;
    Colour ground;
    /// Empty for a character of characters.svg.
    std::string emoji = {};
};

// A name without an emoji must match the ids in the sheet, as in Cat-head; otherwise building the
// Puppet throws.
const Figure AVATARS[]{{"Pasha", 0x14868a},
                       {"Sultana", 0x9a2a52},
                       {"Cat", 0x2a5cb8},
                       {"Bear", 0x4a9ad0},
                       {"Lion", 0x9a2424, "🦁"},
                       {"Fox", 0x1f6e4a, "🦊"},
                       {"Owl", 0x28306e, "🦉"},
                       {"Genie", 0xd08a24, "🧞‍♂️"},
                       {"Wizard", 0x16707e, "🧙‍♂️"},
                       {"Robot", 0x5c3490, "🤖"}};

constexpr int PORTRAITS = 12;

void publishAvatar(Output& output, const SvgSheet& sheet, const Figure& avatar) {
    const std::string name = avatar.name;
    const std::string marketPath = "media/img/avatar/" + name;
    if (!avatar.emoji.empty()) {
        Sketch figure(100, 100);
        // The shadow is added before the figure goes on the medallion, so it follows the figure's
        // outline and falls on the disc.
        figure.place(emoji(avatar.emoji, 66), figure.centre()).addShadow(2, 2, SHADOW.faded(0.45));
        publishPicture(output, marketPath, drawMedallion(sheet, avatar.ground).place(figure, figure.centre()),
                       WebpLook{.quality = 92});
        return;
    }
    // Two puppets are built because the zoom is fixed at construction: 1 gives 100 units,
    // TABLE_ZOOM gives 64.
    publishAtlas(output, marketPath, Puppet(sheet, name, avatar.ground, 1).idleFrames());
    const Puppet puppet(sheet, name, avatar.ground, TABLE_ZOOM);
    for (const Scale& scale : SCALES) {
        output.addFile(scale.folder + ("/media/avatar/" + name) + ".png", puppet.skeletalFile(scale.density));
    }
}

void publishPortraits(Output& output, const SvgSheet& sheet) {
    for (int i = 1; i <= PORTRAITS; ++i) {
        const std::string number = std::to_string(i);
        // At the sketch's own density of 2, a portrait is 200 pixels square.
        output.addFile("portraits/" + number + ".png", encodePng(sheet.draw("portrait" + number, 100, 100).picture()));
    }
}

}  // namespace

void addFigureJobs(std::vector<Job>& jobs, const Path& root) {
    // `root` is captured by value, so the job doesn't depend on the caller's path still existing
    // when it runs.
    jobs.push_back({"avatars and portraits", {"props/draw", "props/figures"}, "", [root](Output& output) {
                        const SvgSheet sheet(root / "props/figures/characters.svg");
                        for (const Figure& avatar : AVATARS) publishAvatar(output, sheet, avatar);
                        publishPortraits(output, sheet);
                    }});
}

}  // namespace art::props
