/*
 * Builds a new armature for each request from a skeleton that is shared through a cache under the
 * avatar's name, so requests for the same avatar differ only in the armature they build.
 */
#include "game/app/DragonLoader.h"

#include "engine/Skeleton.h"
#include "game/app/Config.h"
#include "game/app/Singleton.h"
#include "game/util/SharedContent.h"

namespace game {
namespace {

struct Skeletons : Singleton<Skeletons>, SharedContent<engine::Skeleton> {};

}  // namespace

platform::Handle DragonLoader::getDragon(const std::string& name, std::string armature,
                                         std::function<void(std::shared_ptr<engine::Armature>)> done) {
    const auto read = [path = "media/avatar/" + name + ".png"](const FileSource& source, auto loaded) {
        return readAndDecode(
            source, path, [loaded](platform::Bytes file) { return engine::Skeleton::decode(std::move(file), loaded); });
    };
    // A null skeleton becomes a null figure, so `done` hears of a failure too.
    auto serve = [armature = std::move(armature), done = std::move(done)](const engine::Skeleton* skeleton) {
        done(skeleton ? skeleton->buildArmature(armature) : nullptr);
    };
    return Skeletons::getInstance().get(name, read, std::move(serve), Config::versionQuery());
}

}  // namespace game
