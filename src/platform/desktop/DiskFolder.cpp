/*
 * Hands reads and writes to the folder's own worker; for a path that leaves the folder, a read
 * answers with nothing and a write is dropped without notice.
 */
#include "platform/desktop/DiskFolder.h"

#include "platform/desktop/File.h"

namespace platform {

Handle DiskFolder::read(const std::string& path, ReadCallback done) {
    return _worker.compute([this, path] { return staysInFolder(path) ? readFile(_root / path) : std::nullopt; },
                           std::move(done));
}

void DiskFolder::write(const std::string& path, Bytes bytes) {
    if (staysInFolder(path)) _worker.run([this, path, bytes = std::move(bytes)] { replaceFile(_root / path, bytes); });
}

Handle DiskFolder::watchDownload(std::function<void(float)> progress) {
    return _worker.compute([] { return 1.0F; }, std::move(progress));
}

}  // namespace platform
