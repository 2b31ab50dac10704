/*
 * Plays scenes in one size and language, saves a picture of each and collects what is wrong with
 * them. Shoot::run picks the scenes that suit the format and hands each to take, which gives it a
 * new client, so no scene inherits another's state.
 */
#include "gallery/Shoot.h"

#include <cstdio>
#include <set>

#include "gallery/Pictures.h"
#include "support/PixelPlatform.h"
#include "support/Sight.h"

namespace gallery {
namespace {

support::ClientSetup setupFor(const Shoot& shoot) {
    return {.size = shoot.format.size,
            .page = shoot.format.inPage ? std::optional(support::PageParameters{}) : std::nullopt,
            .language = shoot.language,
            .pixels = true,
            .standIn = {.dailyBonus = false}};
}

/// Answers what is wrong with the scene. One that breaks off is still pictured, as far as it got.
std::set<std::string> take(const Shoot& shoot, const Scene& scene, const std::filesystem::path& folder,
                           ContactSheet& sheet) {
    support::Driver client;
    client.prepare(setupFor(shoot));
    // A set, so a flaw reported twice is printed once.
    std::set<std::string> flaws;
    try {
        scene.play(client);
        client.platform().settle();
        for (std::string& flaw : support::sight::flaws()) flaws.insert(std::move(flaw));
    } catch (const std::exception& error) {
        // Only play and the checks are guarded: a failure to prepare the client or to write a file
        // leaves run and ends the shoot.
        flaws.insert(error.what());
    }

    auto& platform = dynamic_cast<support::PixelPlatform&>(client.platform());
    const platform::Bitmap picture = platform.screenshot();
    writePng(picture, folder / (scene.name + ".png"));
    sheet.add(picture, scene.name, platform.text());
    // Taken last, to include faults noted while the picture was made.
    for (std::string& fault : client.takeFaults()) flaws.insert(std::move(fault));
    return flaws;
}

}  // namespace

bool Shoot::run(const std::vector<Scene>& scenes, const std::filesystem::path& folder) const {
    const std::filesystem::path own = std::filesystem::path(format.name) / game::Language::languages.at(language);
    std::filesystem::create_directories(folder / own);

    ContactSheet sheet;
    bool flawless = true;
    for (const Scene& scene : scenes) {
        // A page skips ON_DEVICES and the other formats skip IN_PAGES; EVERYWHERE matches neither.
        if (scene.where == (format.inPage ? Scene::Where::ON_DEVICES : Scene::Where::IN_PAGES)) continue;
        for (const std::string& flaw : take(*this, scene, folder / own, sheet)) {
            std::fprintf(stderr, "%s: %s\n", (own / scene.name).c_str(), flaw.c_str());
            flawless = false;
        }
    }
    // The suffix is added to the folder's own path, which puts the sheet beside the folder. With
    // every scene skipped there is nothing to compose.
    if (!sheet.isEmpty()) writePng(sheet.compose(), (folder / own).concat(".png"));
    return flawless;
}

}  // namespace gallery
