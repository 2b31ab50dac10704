#pragma once

#include <atomic>
#include <thread>

#include "platform/Http.h"
#include "platform/desktop/Inbox.h"

namespace platform {

/// HTTP through libcurl. All transfers share one thread, which sleeps while there is none.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(std::shared_ptr<Inbox> inbox);
    ~CurlHttp() override;

    Handle send(HttpRequest request, std::function<void(HttpResponse)> done) override;

private:
    class Transfer;

    void work();

    std::shared_ptr<Inbox> _inbox;
    void* _multi = nullptr;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _waiting;
    std::atomic<bool> _ending = false;
    std::thread _thread;
};

}  // namespace platform
