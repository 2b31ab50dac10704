#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/TextureAtlas.h"
#include "platform/Handle.h"
#include "platform/Storage.h"

namespace game {

/// Reads the file at a path. It answers later, with nothing when the file can't be had.
using FileSource = std::function<platform::Handle(const std::string& path, platform::ReadCallback done)>;

/// GET of an http or https address, within the platform's time and size limits.
platform::Handle download(const std::string& url, platform::ReadCallback done);
/// The content server below its scale folder; `query` is appended to every address.
FileSource contentServer(std::string query = {});
/// The program's own files, below `folder`.
FileSource bundle(std::string folder = {});

/// Reads a file and starts a decoder on it. A file that can't be had reaches the decoder empty, and so fails there.
platform::Handle readAndDecode(const FileSource& source, const std::string& path,
                               std::function<platform::Handle(platform::Bytes)> decode);
/// Reads and decodes a picture. `done` runs once, with an empty texture when the file is missing or broken.
platform::Handle loadPicture(const FileSource& source, const std::string& path,
                             std::function<void(engine::Texture)> done, engine::DecodeOptions options = {});
/// Reads an atlas's picture and region list together. `done` runs once, with nothing when either is missing or broken.
platform::Handle loadAtlas(const FileSource& source, const std::string& picturePath, const std::string& listPath,
                           std::function<void(std::optional<engine::TextureAtlas>)> done,
                           engine::DecodeOptions options = {});

/// A handle that keeps work of several steps alive, and cancels it by destroying it.
platform::Handle owning(std::shared_ptr<void> work);

}  // namespace game
