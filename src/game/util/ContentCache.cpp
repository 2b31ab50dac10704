/*
 * Supplies what `load` is built from: a source that reads the storage, a wrapper that copies what
 * another source delivers, and the default writer.
 */
#include "game/util/ContentCache.h"

#include "platform/Platform.h"

namespace game {

ContentCache::Reader<engine::TextureAtlas> ContentCache::atlasAt(const std::string& stem,
                                                                 engine::DecodeOptions options) {
    return [stem, options](const FileSource& source, auto done) {
        return loadAtlas(source, stem + ".png", stem + ".xml", std::move(done), options);
    };
}

void ContentCache::write(const std::string& path, platform::Bytes file) {
    platform::current().storage().write(path, std::move(file));
}

FileSource ContentCache::cache() {
    return [](const std::string& path, platform::ReadCallback done) {
        return platform::current().storage().read(path, std::move(done));
    };
}

// `copies` is held by reference and must outlive the reads; in `load` both belong to the same
// `Attempts`.
FileSource ContentCache::keepingCopies(FileSource source, Files& copies) {
    return [source = std::move(source), &copies](const std::string& path, platform::ReadCallback done) {
        return source(path, [&copies, path, done = std::move(done)](std::optional<platform::Bytes> file) {
            // The copy comes first, since `done` takes the file and may already write the copies
            // back.
            if (file) copies[path] = *file;
            done(std::move(file));
        });
    };
}

}  // namespace game
