#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/Types.h"

namespace platform {

/// The whole of a regular file, or nothing.
std::optional<Bytes> readFile(const std::filesystem::path& path);

/// Replaces the file, making its folders, so that a write cut short leaves the old one. Only the user may read it.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
