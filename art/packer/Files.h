#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art {

using Path = std::filesystem::path;

/// Throws when the file cannot be read.
std::string readFile(const Path& path);

/// Replaces the file in one step, making its folder if need be. A file that already holds `bytes` is left
/// alone, so that nothing built from it is built again.
void writeFile(const Path& path, std::string_view bytes);

/// The file itself, or every file below the folder, in order of name. Throws when there is neither.
std::vector<Path> filesAt(const Path& path);

/// A short hexadecimal digest that changes with the bytes.
std::string digest(std::string_view bytes);

}  // namespace art
