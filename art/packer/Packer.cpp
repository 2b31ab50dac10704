/*
 * Decides by keys which jobs are out of date, runs those on several threads and writes their
 * files. A key digests a job's name and sources; the manifest in the content folder remembers the
 * key and files of the last build. build first runs the plain jobs and then the atlas tasks made
 * from them, whose keys come from the jobs' keys. Workers read _previous freely and add to
 * _current under a mutex; afterwards the two maps are compared to remove old files and write the
 * new manifest.
 */
#include "packer/Packer.h"

#include "packer/Atlas.h"
#include "packer/Encode.h"
#include "packer/Fidelity.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <set>
#include <sstream>
#include <thread>

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr const char* MANIFEST = ".manifest";
constexpr const char* OWN_CODE = "packer";
/// All seven atlases load before the lobby: AVIF where each is at least as close to its source, by SSIM and PSNR
/// (which the tool prints), as it was in WebP at quality 53, for about 40 % of the bytes.
constexpr AvifLook LAYOUT_LOOK{.quantizer = 42, .alphaQuantizer = 46};

}  // namespace

Packer::Packer(Path root, Path contentFolder, Path cacheFolder)
    : _root(std::move(root)), _contentFolder(std::move(contentFolder)), _cache(std::move(cacheFolder)) {}

// Names must be unique because they index the manifest. All keys are made here, before any worker
// starts, as keyOf changes _sourceDigests without a lock. The vector of tasks must neither grow
// nor die before the atlases are packed, since atlas tasks point into it.
void Packer::build(const std::vector<Job>& jobs) {
    std::vector<Task> tasks;
    std::set<std::string> names;
    for (const Job& job : jobs) {
        if (!names.insert(job.name).second) {
            throw std::runtime_error(job.name + ": two jobs have this name");
        }
        tasks.push_back({job, keyOf(job)});
    }
    readManifest();
    _current.clear();
    // On failure the manifest is deleted, so the next build finds no previous records and brings
    // every task up to date again.
    try {
        runAll(tasks);
        runAll(atlasTasks(tasks));
    } catch (...) {
        // Files may have been replaced that the manifest still credits to their old sources.
        fs::remove(_contentFolder / MANIFEST);
        throw;
    }
    if (_current != _previous) {
        // Leftovers go before the manifest is replaced: only the old manifest names them, so a
        // build stopped in between can still find them next time.
        removeLeftovers();
        writeManifest();
        _cache.prune();
    }
}

// Chains the name and the digests of the sources in their listed order. A source shared by several
// jobs is read once, and its digest is kept for the life of the Packer. The packer's own code
// counts as a source of each job, so changing it makes every key new.
std::string Packer::keyOf(const Job& job) {
    std::vector<Path> sources = job.sources;
    if (fs::exists(_root / OWN_CODE)) {
        sources.emplace_back(OWN_CODE);
    }
    std::string summary = job.name;
    for (const Path& source : sources) {
        std::string& known = _sourceDigests[source];
        if (known.empty()) {
            for (const Path& file : filesAt(_root / source)) {
                // Starting from the digest so far makes the names and the order of the files
                // count, so renaming a file changes the key.
                known = digest(known + file.filename().string() + readFile(file));
            }
        }
        summary += known;
    }
    return digest(summary);
}

// Makes one task for each atlas and scale: jobs feeding "Popup" lead to "x/media/layout/Popup" and
// "2x/media/layout/Popup".
std::vector<Packer::Task> Packer::atlasTasks(const std::vector<Task>& tasks) const {
    std::map<std::string, std::vector<const Task*>> feeders;
    for (const Task& task : tasks) {
        if (!task.job.atlas.empty()) {
            feeders[task.job.atlas].push_back(&task);
        }
    }
    std::vector<Task> packing;
    for (const auto& [name, parts] : feeders) {
        for (const Scale& scale : SCALES) {
            const std::string stem = std::string(scale.folder) + "/media/layout/" + name;
            std::string summary = stem;
            for (const Task* part : parts) {
                // A change in any source of a feeding job thus changes the atlas key too.
                summary += part->key;
            }
            // The list of parts is copied because the loop's map is gone when the task runs; the
            // tasks it points to still belong to build.
            const auto pack = [this, parts = parts, scale, stem](Output& output) {
                Atlas atlas(scale.density);
                for (const Task* part : parts) {
                    for (auto& shared : resultOf(*part).regions) {
                        if (shared.scaleFolder == scale.folder) {
                            atlas.add(std::move(shared.region), part->job.name);
                        }
                    }
                }
                const PackedAtlas packed = atlas.pack();
                output.addFile(stem + ".xml", packed.regionList);
                addPicture(output, stem + ".avif", encodeAvif(packed.texture, LAYOUT_LOOK), packed.texture);
            };
            packing.push_back({{.name = stem, .sources = {}, .run = pack}, digest(summary)});
        }
    }
    return packing;
}

// Called from several workers at once. The result is stored only after run returns, so a job that
// throws leaves nothing in the cache.
Output Packer::resultOf(const Task& task) const {
    if (std::optional<Output> cached = _cache.load(task.key)) {
        return std::move(*cached);
    }
    Output output;
    task.job.run(output);
    _cache.store(task.key, output);
    return output;
}

// Workers claim tasks by raising a shared counter, so no task is taken twice and a slow one does
// not hold up the others.
void Packer::runAll(const std::vector<Task>& tasks) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < tasks.size(); index = next++) {
            try {
                bringUpToDate(tasks[index]);
            } catch (const std::exception& error) {
                // Stops the other workers from claiming more; tasks already under way still
                // finish.
                next = tasks.size();
                throw std::runtime_error(tasks[index].job.name + ": " + error.what());
            }
        }
    };
    // hardware_concurrency may return 0, and at least one worker is needed.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, work);
    }
    for (auto& worker : workers) {
        // Rethrows a worker's failure. The remaining futures then wait for their threads as they
        // are destroyed, before the counter that those threads use.
        worker.get();
    }
}

void Packer::bringUpToDate(const Task& task) {
    Record record{task.key, {}};
    const auto previous = _previous.find(task.job.name);
    // The same key is not enough, as a file may have been deleted by hand. A job that makes only
    // regions has no files, so its key alone decides.
    if (previous != _previous.end() && previous->second.key == task.key &&
        std::all_of(previous->second.files.begin(), previous->second.files.end(),
                    [&](const std::string& file) { return fs::exists(_contentFolder / file); })) {
        record = previous->second;
    } else {
        for (const auto& file : resultOf(task).files) {
            writeFile(_contentFolder / file.path, file.bytes);
            record.files.push_back(file.path);
        }
    }
    // Locked only for the map, so that jobs themselves run side by side.
    const std::lock_guard lock(_currentMutex);
    _current[task.job.name] = std::move(record);
}

// The manifest has a line for each job: its name, its key and its files, separated by tabs.
void Packer::readManifest() {
    _previous.clear();
    if (!fs::exists(_contentFolder / MANIFEST)) {
        return;
    }
    std::istringstream lines(readFile(_contentFolder / MANIFEST));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        std::getline(fields, name, '\t');
        Record& record = _previous[name];
        std::getline(fields, record.key, '\t');
        for (std::string file; std::getline(fields, file, '\t');) {
            record.files.push_back(file);
        }
    }
}

// The map's order gives the same text for the same records. Names and paths must hold no tab or
// line break, which readManifest takes as separators.
void Packer::writeManifest() const {
    std::string text;
    for (const auto& [name, record] : _current) {
        text += name + '\t' + record.key;
        for (const std::string& file : record.files) {
            text += '\t' + file;
        }
        text += '\n';
    }
    writeFile(_contentFolder / MANIFEST, text);
}

void Packer::removeLeftovers() const {
    std::map<std::string, std::string> makers;
    for (const auto& [name, record] : _current) {
        for (const std::string& file : record.files) {
            if (const auto [maker, isFirst] = makers.emplace(file, name); !isFirst) {
                throw std::runtime_error(name + ": the file " + file + " is also made by " + maker->second);
            }
        }
    }
    for (const auto& [name, record] : _previous) {
        for (const std::string& file : record.files) {
            if (!makers.contains(file)) {
                fs::remove(_contentFolder / file);
            }
        }
    }
}

}  // namespace art
