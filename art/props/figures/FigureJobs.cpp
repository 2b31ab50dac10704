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

/// Men and women take turns.
const Figure PORTRAITS[]{
    {"1", 0x2f8f94, "🧔🏽"},          {"2", 0xd9805a, "👩🏻"},         {"3", 0x4a72b8, "👨🏻"},
    {"4", 0xd9b05a, "🧕🏽"},          {"5", 0x8a5aa0, "👴🏼"},         {"6", 0x4a9a6a, "👱🏻‍♀️"},
    {"7", 0xb85448, "👳🏽‍♂️"}, {"8", 0x58a4cc, "👩🏽‍🦱"},  {"9", 0xc89440, "👱🏻‍♂️"},
    {"10", 0x3c8a8a, "👩🏻‍🦰"},  {"11", 0x6a9a4a, "👨🏽‍🦱"}, {"12", 0xc06a8a, "👵🏼"}};

void publishAvatar(Output& output, const SvgSheet& sheet, const Figure& avatar) {
    const std::string name = avatar.name;
    const std::string marketPath = "media/img/avatar/" + name;
    if (!avatar.emoji.empty()) {
        Sketch figure(100, 100);
        figure.place(emoji(avatar.emoji, 66), figure.centre()).addShadow(2, 2, SHADOW.faded(0.45));
        publishPicture(output, marketPath, drawMedallion(sheet, avatar.ground).place(figure, figure.centre()), 92);
        return;
    }
    publishAtlas(output, marketPath, Puppet(sheet, name, avatar.ground, 1).idleFrames());
    const Puppet puppet(sheet, name, avatar.ground, TABLE_ZOOM);
    for (const Scale& scale : SCALES) {
        output.addFile(scale.folder + ("/media/avatar/" + name) + ".png", puppet.skeletalFile(scale.density));
    }
}

void publishPortraits(Output& output) {
    for (const Figure& person : PORTRAITS) {
        Sketch figure(80, 80);
        figure.place(emoji(person.emoji, 70), {40, 42}).addShadow(3, 2, SHADOW.faded(0.4));
        Sketch portrait(80, 80);
        portrait.shade(
            [&](Point point) { return person.ground.mixed(WHITE, 0.3).mixed(person.ground.lit(0.75), point.y / 80); });
        output.addFile(std::string("portraits/") + person.name + ".png",
                       encodePng(portrait.place(figure, figure.centre()).picture()));
    }
}

}  // namespace

void addFigureJobs(std::vector<Job>& jobs, const Path& root) {
    const std::vector<Path> sources{"props/draw", "props/figures"};
    for (const Figure& avatar : AVATARS) {
        jobs.push_back({std::string("avatar ") + avatar.name, sources, "", [&avatar, root](Output& output) {
                            publishAvatar(output, SvgSheet(root / "props/figures/characters.svg"), avatar);
                        }});
    }
    jobs.push_back({"portraits", sources, "", publishPortraits});
}

}  // namespace art::props
