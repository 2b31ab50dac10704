#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Handle.h"
#include "platform/Types.h"

namespace platform {

/// Gets a file's bytes, or nothing when it can't be read; called from a later turn of the frame loop.
using ReadCallback = std::function<void(std::optional<Bytes>)>;

/// Whether the path is plain names joined by "/", and so can't lead out of the folder it is looked up in.
bool staysInFolder(std::string_view path);

/// The small persistent key/value store "brindel". A damaged store reads as empty.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> get(const std::string& key) const = 0;
    /// Writes through at once. Answers false, and keeps the old value, when that fails.
    virtual bool set(const std::string& key, const std::string& value) = 0;
};

/// The application's storage folder. Paths are relative, with "/"; one that would leave the folder fails.
class StorageFolder {
public:
    virtual ~StorageFolder() = default;

    virtual Handle read(const std::string& path, ReadCallback done) = 0;
    /// Replaces the file atomically. A failure is silent: the file is then as it was.
    virtual void write(const std::string& path, Bytes bytes) = 0;
};

/// The files that come with the program: the packed content tree ("app/splash.xml", "2x/media/layout/Popup.xml").
class Bundle {
public:
    virtual ~Bundle() = default;

    virtual Handle read(const std::string& path, ReadCallback done) = 0;

    /// Follows the download of what the program needs before it can start (in a browser: the fonts), from 0 to 1.
    /// Reports come from the frame loop, and the last is 1, also where there is nothing to wait for.
    virtual Handle watchDownload(std::function<void(float)> progress) = 0;
};

}  // namespace platform
