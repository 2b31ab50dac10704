/*
 * Reads and writes files by path through the script service named at construction, so one class
 * serves as both storage folder and bundle. A path must pass `staysInFolder` before it reaches the
 * script.
 */
#pragma once

#include "platform/Storage.h"
#include "platform/web/Script.h"

namespace platform {

/// Files that a script service keeps: the storage folder in the browser's database, or the bundle on the site.
class BrowserFolder final : public StorageFolder, public Bundle {
public:
    explicit BrowserFolder(const char* service) : _files(script::service(service)) {}

    Handle read(const std::string& path, ReadCallback done) override {
        using script::Value;
        // A refused path takes the same route as a real read, with null in place of the script's
        // answer.
        return script::awaitBytes(staysInFolder(path) ? _files.call<Value>("read", path) : Value::null(),
                                  std::move(done));
    }
    void write(const std::string& path, Bytes bytes) override {
        // A refused write is dropped silently, since the method has no result to report it by.
        if (staysInFolder(path)) _files.call<void>("write", path, script::view(bytes));
    }
    Handle watchDownload(std::function<void(float)> progress) override {
        script::Function report = script::function(
            [progress = std::move(progress)](const script::Value& share) { progress(share.as<float>()); });
        // Progress comes from the `fonts` service and not from `_files`, so it doesn't depend on
        // which folder this object was made for.
        script::service("fonts").call<void>("watch", report.value);
        return std::move(report.handle);
    }

private:
    script::Value _files;
};

}  // namespace platform
