/*
 * Keeps the output of a job in one binary file per key and drops old files when they take too much
 * room. Cache::store writes counts, blocks with their length in front, and raw values; Cache::load
 * must take them back in exactly the same order and with the same types. The file's modification
 * time records its last use: load() renews it and prune() sorts by it.
 */
#include "packer/Cache.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t LARGEST_CACHE_BYTES = 1000U << 20;

template <typename T>
void put(std::string& bytes, const T& value) {
    // Values are stored as they lie in memory, so a change to the size or layout of a stored type,
    // such as Geometry, changes the format of the entries.
    static_assert(std::is_trivially_copyable_v<T>);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void putBlock(std::string& bytes, std::string_view block) {
    put(bytes, block.size());
    bytes += block;
}

std::string_view take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) {
        throw std::runtime_error("the entry is cut short");
    }
    // The view points into the caller's entry and copies nothing, so that string must outlive it.
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <typename T>
T take(std::string_view& bytes) {
    T value;
    // The bytes need not be aligned for T, hence a copy and not a cast.
    std::memcpy(&value, take(bytes, sizeof value).data(), sizeof value);
    return value;
}

std::string takeBlock(std::string_view& bytes) {
    return std::string(take(bytes, take<std::size_t>(bytes)));
}

Picture takePicture(std::string_view& bytes) {
    // The width is read in a statement of its own, because the order in which function arguments
    // are evaluated is not fixed.
    const int width = take<int>(bytes);
    Picture picture(width, take<int>(bytes));
    const std::string_view pixels = take(bytes, picture.pixels().size() * sizeof(std::uint32_t));
    std::memcpy(picture.pixels().data(), pixels.data(), pixels.size());
    return picture;
}

}  // namespace

std::optional<Output> Cache::load(const std::string& key) const {
    try {
        const std::string entry = readFile(fileOf(key));
        std::string_view bytes = entry;
        Output output;
        for (auto count = take<std::size_t>(bytes); count > 0; --count) {
            // Braces evaluate from left to right, which keeps the path before the bytes.
            output.files.push_back({takeBlock(bytes), takeBlock(bytes)});
        }
        for (auto count = take<std::size_t>(bytes); count > 0; --count) {
            output.regions.push_back({takeBlock(bytes), {takeBlock(bytes), takePicture(bytes), take<Geometry>(bytes)}});
        }
        fs::last_write_time(fileOf(key), fs::file_time_type::clock::now());
        return output;
    } catch (const std::runtime_error&) {
        // A filesystem_error is a runtime_error too, so an entry that another build removes before
        // its time is renewed counts as not found.
        return std::nullopt;
    }
}

void Cache::store(const std::string& key, const Output& output) const {
    std::string bytes;
    put(bytes, output.files.size());
    for (const auto& file : output.files) {
        putBlock(bytes, file.path);
        putBlock(bytes, file.bytes);
    }
    put(bytes, output.regions.size());
    for (const auto& [scaleFolder, region] : output.regions) {
        putBlock(bytes, scaleFolder);
        putBlock(bytes, region.name);
        put(bytes, region.picture.width());
        put(bytes, region.picture.height());
        const auto& pixels = region.picture.pixels();
        bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(std::uint32_t));
        put(bytes, region.geometry);
    }
    writeFile(fileOf(key), bytes);
}

void Cache::prune() const {
    // Another build may be pruning too, so files that vanish on the way are no error.
    std::error_code gone;
    std::vector<std::pair<fs::file_time_type, Path>> entries;
    for (const auto& entry : fs::directory_iterator(_folder, gone)) {
        if (entry.path().extension() == ".job") {
            entries.emplace_back(entry.last_write_time(gone), entry.path());
        }
    }
    // Reverse iterators put the latest use first.
    std::sort(entries.rbegin(), entries.rend());
    std::uintmax_t total = 0;
    for (const auto& [time, path] : entries) {
        const std::uintmax_t size = fs::file_size(path, gone);
        // The size means nothing when the call failed.
        total += gone ? 0 : size;
        // The total also counts removed files, so everything older goes as well: of 600, 500 and
        // 100 MiB only the first stays.
        if (total > LARGEST_CACHE_BYTES) {
            fs::remove(path, gone);
        }
    }
}

}  // namespace art
