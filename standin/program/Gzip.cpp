/*
 * Packs a body as gzip with zlib in a single pass, and remembers the results for large bodies so
 * that they needn't be packed again.
 */
#include "standin/program/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>

namespace standin {
namespace {

constexpr size_t WORTH_REMEMBERING = 64 * 1024;
constexpr size_t MAX_REMEMBERED = 16;
/// zlib's way of asking for the gzip wrapper.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;

std::string deflated(const std::string& body) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("zlib would not start");
    }
    // deflateBound gives room for the worst case, so one deflate call with Z_FINISH can complete
    // the stream.
    std::string packed(deflateBound(&stream, body.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(body.data());
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // Tested after deflateEnd, so that throwing doesn't leak zlib's memory.
    if (status != Z_STREAM_END) throw std::runtime_error("zlib could not compress a body");
    return packed;
}

}  // namespace

// text/html; charset=utf-8 passes by its start and image/svg+xml by its end, while the application
// and font names must match exactly.
bool Gzip::suits(std::string_view contentType) {
    return contentType.starts_with("text/") || contentType.ends_with("xml") || contentType == "application/wasm" ||
           contentType == "application/json" || contentType == "font/ttf" || contentType == "font/otf";
}

std::string Gzip::compress(const std::string& body) {
    if (body.size() < WORTH_REMEMBERING) return deflated(body);
    if (const auto known = _remembered.find(body); known != _remembered.end()) return known->second;
    // When a seventeenth large body arrives, the whole store is emptied and starts again with that
    // one.
    if (_remembered.size() == MAX_REMEMBERED) _remembered.clear();
    return _remembered[body] = deflated(body);
}

}  // namespace standin
