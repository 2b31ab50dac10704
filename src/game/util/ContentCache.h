#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/util/FileSource.h"

namespace game {

/// The local copy of the content server's files, in the storage folder. Files are never refreshed or deleted.
class ContentCache {
public:
    /// Reads content from a source, and hands over nothing when a file is missing or can't be parsed.
    template <typename Content>
    using Reader = std::function<platform::Handle(const FileSource&, std::function<void(std::optional<Content>)>)>;
    using Writer = std::function<void(const std::string& path, platform::Bytes file)>;

    ContentCache() = delete;

    /// Reads from the cache; failing that, from the server with `query` after each address. The server's files
    /// are written back once they have proved sound. `done` runs once, later.
    template <typename Content>
    static platform::Handle load(Reader<Content> read, std::function<void(std::optional<Content>)> done,
                                 const std::string& query = {}, Writer writeBack = write) {
        auto attempts = std::make_shared<Attempts>();
        auto fetched = [&files = attempts->files, done, writeBack](std::optional<Content> content) {
            if (content) {
                for (auto& [path, file] : files) writeBack(path, std::move(file));
            }
            files.clear();
            done(std::move(content));
        };
        attempts->local = read(cache(), [&self = *attempts, read, done, fetched, query](std::optional<Content> cached) {
            if (cached) return done(std::move(cached));
            self.remote = read(keepingCopies(contentServer(query), self.files), fetched);
        });
        return owning(std::move(attempts));
    }

    /// The reader of the atlas whose files are `stem` + ".png" and `stem` + ".xml".
    static Reader<engine::TextureAtlas> atlasAt(const std::string& stem, engine::DecodeOptions options = {});
    static void write(const std::string& path, platform::Bytes file);

private:
    using Files = std::map<std::string, platform::Bytes>;

    struct Attempts {
        Files files;
        platform::Handle local;
        platform::Handle remote;
    };

    static FileSource cache();
    static FileSource keepingCopies(FileSource source, Files& copies);
};

}  // namespace game
