/*
 * Reads whole files, and replaces a file by writing a draft beside it and renaming that over the
 * old one.
 */
#include "platform/desktop/File.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // An interrupted call is tried again, and a short write goes on with the bytes that
        // remain.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<Bytes> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    Bytes bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // The draft lies in the same folder because a rename cannot cross file systems.
    std::string draft = path.string() + ".XXXXXX";
    const int file = ::mkstemp(draft.data());
    if (file < 0) return false;

    // The bytes must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    const bool written = writeAll(file, bytes) && ::fdatasync(file) == 0;
    const bool replaced = ::close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
    if (!replaced) ::unlink(draft.c_str());
    return replaced;
}

}  // namespace platform
