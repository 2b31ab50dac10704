/*
 * Loads files from below a folder into web responses, and computes the two kinds of version text
 * that go with them. `serveFile` resolves the path, checks that it stays below the folder, reads
 * the bytes, lets `edit` change them and only then derives the validator. `siteVersionOf` works on
 * bytes alone and shares no state with the rest.
 */
#include "standin/web/Files.h"

#include <openssl/evp.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace standin {
namespace {

namespace fs = std::filesystem;

/// Hex digits of a site file's version, as the site's build writes them.
constexpr unsigned int SITE_VERSION_LENGTH = 16;

std::string contentTypeOf(const fs::path& file) {
    static const std::map<std::string, std::string> TYPES{
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css"},
        {".txt", "text/plain; charset=utf-8"},
        {".js", "text/javascript"},
        {".json", "application/json"},
        {".xml", "application/xml"},
        {".wasm", "application/wasm"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".webp", "image/webp"},
        {".avif", "image/avif"},
        {".svg", "image/svg+xml"},
        {".mp3", "audio/mpeg"},
        {".wav", "audio/wav"},
        {".ttf", "font/ttf"},
        {".otf", "font/otf"},
        {".woff2", "font/woff2"},
    };
    // The lookup is case-sensitive: ".PNG" or a missing extension gives the general binary type.
    const auto type = TYPES.find(file.extension().string());
    return type == TYPES.end() ? "application/octet-stream" : type->second;
}

/// A weak validator made from the bytes, since the same file may go out compressed or not.
std::string validatorOf(std::string_view bytes) {
    std::uint64_t hash = 14'695'981'039'346'656'037ULL;
    // The cast keeps bytes above 127 from being sign-extended into the upper bits of the hash. The
    // product wraps modulo 2^64, as unsigned arithmetic does.
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1'099'511'628'211ULL;
    std::ostringstream tag;
    tag << "W/\"" << std::hex << hash << '"';
    return std::move(tag).str();
}

}  // namespace

WebResponse serveFile(const std::string& folder, const std::string& name,
                      const std::function<std::string(std::string)>& edit) {
    const WebResponse notFound{.status = 404, .body = "Not found\n"};
    if (folder.empty() || name.find('\0') != std::string::npos) return notFound;

    std::error_code error;
    // Resolves links and ".." on both sides, so that the comparison below sees real locations. A
    // path that does not exist sets `error`.
    const fs::path root = fs::canonical(folder, error);
    if (error) return notFound;
    const fs::path file = fs::canonical(root / name, error);
    // Compares whole path components, so all of `root` must be matched. For the root /srv/site,
    // the file /srv/site2/a fails at "site2", although it passes as a text prefix.
    if (error || std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first != root.end() ||
        !fs::is_regular_file(file, error)) {
        return notFound;
    }

    const std::ifstream input(file, std::ios::binary);
    if (!input) return notFound;
    std::ostringstream bytes;
    bytes << input.rdbuf();
    WebResponse response{.contentType = contentTypeOf(name), .body = std::move(bytes).str()};
    if (edit) response.body = edit(std::move(response.body));
    // Must follow the edit, so that a changed edit result changes the validator even when the file
    // stays the same.
    response.etag = validatorOf(response.body);
    return response;
}

std::string siteVersionOf(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
    std::ostringstream version;
    // Two digits for each byte: 8 of the 32 digest bytes give 16 digits. The width has to be set
    // each time, since it lasts for one output; byte 10 becomes "0a".
    for (unsigned int i = 0; i < std::min(size, SITE_VERSION_LENGTH / 2); ++i) {
        version << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(digest[i]);
    }
    return std::move(version).str();
}

}  // namespace standin
