#pragma once

#include <filesystem>

#include "platform/Storage.h"
#include "platform/desktop/Worker.h"

namespace platform {

/// A folder read and written off the frame loop, in the order of asking. It serves as storage or as the bundle.
class DiskFolder final : public StorageFolder, public Bundle {
public:
    DiskFolder(std::filesystem::path root, std::shared_ptr<Inbox> inbox)
        : _root(std::move(root)), _worker(std::move(inbox)) {}

    Handle read(const std::string& path, ReadCallback done) override;
    void write(const std::string& path, Bytes bytes) override;
    Handle watchDownload(std::function<void(float)> progress) override;

private:
    std::filesystem::path _root;
    Worker _worker;
};

}  // namespace platform
