/*
 * Fetches an atlas through a store shared by the whole program and makes each caller a clip of its
 * own from the matching frames.
 */
#include "game/app/AvatarLoader.h"

#include "game/app/Singleton.h"
#include "game/util/SharedContent.h"

namespace game {
namespace {

constexpr double FRAMES_PER_SECOND = 15;

struct FrameAtlases : Singleton<FrameAtlases>, SharedContent<engine::TextureAtlas> {};

std::shared_ptr<engine::MovieClip> clipOf(std::vector<engine::Texture> frames) {
    if (frames.empty()) return nullptr;
    auto clip = std::make_shared<engine::MovieClip>(std::move(frames), FRAMES_PER_SECOND);
    clip->play();
    return clip;
}

}  // namespace

platform::Handle AvatarLoader::getAvatar(const std::string& path, std::string prefix,
                                         std::function<void(std::shared_ptr<engine::MovieClip>)> done) {
    auto serve = [prefix = std::move(prefix), done = std::move(done)](const engine::TextureAtlas* atlas) {
        done(atlas ? clipOf(atlas->textures(prefix)) : nullptr);
    };
    // The store is asked by path alone and the prefix stays in the callback, so callers that want
    // different frames of one atlas share it.
    return FrameAtlases::getInstance().get(path, ContentCache::atlasAt(path, {.parkable = true}), std::move(serve));
}

}  // namespace game
