/*
 * Reads, replaces, lists and digests whole files. Failures of reading, writing and finding are
 * thrown with the path in the message, and writeFile uses readFile to see whether there is
 * anything to write.
 */
#include "packer/Files.h"

#include <glib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {

namespace fs = std::filesystem;

std::string readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& path, std::string_view bytes) {
    std::error_code missing;
    // A missing file gives the largest uintmax_t as its size, which no string has; the sizes also
    // spare reading a file of another length.
    if (fs::file_size(path, missing) == bytes.size() && readFile(path) == bytes) {
        return;
    }
    // A bare file name has an empty parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(path).parent_path());
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), static_cast<gssize>(bytes.size()),
                                  G_FILE_SET_CONTENTS_CONSISTENT, 0666, nullptr)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<Path> filesAt(const Path& path) {
    if (fs::is_regular_file(path)) {
        return {path};
    }
    if (!fs::is_directory(path)) {
        throw std::runtime_error("there is no " + path.string());
    }
    std::vector<Path> files;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order, and Packer::keyOf digests the files in the order
    // given here.
    std::sort(files.begin(), files.end());
    return files;
}

std::string digest(std::string_view bytes) {
    constexpr std::size_t DIGITS = 20;
    gchar* sum =
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    // SHA-1 gives 40 hexadecimal digits; the first 20 are kept.
    std::string text(sum, DIGITS);
    g_free(sum);
    return text;
}

}  // namespace art
