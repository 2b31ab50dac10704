/*
 * Runs HTTP requests on one worker thread around a libcurl multi handle. The caller's thread
 * checks the address, builds a Transfer, queues it under the mutex and wakes the worker. The
 * worker moves queued transfers into a map of its own, drives them together and hands each result
 * to its Reply; from then on no other thread touches them. The mutex guards only the queue, and
 * the ending flag is atomic.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "platform/Url.h"
#include "platform/desktop/Owned.h"

namespace platform {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long MAX_CONNECTIONS_PER_HOST = 6;
constexpr const char* PROTOCOLS = "http,https";
/// How soon a transfer that nobody waits for is dropped.
constexpr int BUSY_WAIT_MS = 250;
constexpr int IDLE_WAIT_MS = 3'600'000;

}  // namespace

class CurlHttp::Transfer {
public:
    // libcurl keeps a pointer to this object for the received data, so a Transfer must stay at its
    // address; it is held by unique_ptr for that. The protocol limits cover redirects too. libcurl
    // reads a timeout of 0 as no limit, so a time limit below one millisecond is raised to 1.
    Transfer(const HttpRequest& request, Reply<HttpResponse> reply)
        : _reply(std::move(reply)), _sizeLimit(request.sizeLimit) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeLimit)));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup to end
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_USERAGENT, "Brindel");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (request.method != HttpRequest::Method::POST) return;
        if (request.upload) {
            setMultipart(request.form, *request.upload);
        } else {
            set(CURLOPT_COPYPOSTFIELDS, url::encodeForm(request.form).c_str());
        }
    }

    CURL* curl() const { return _curl.get(); }
    bool wanted() const { return _reply.wanted(); }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(curl(), CURLINFO_RESPONSE_CODE, &status);
        // A timeout, a broken connection or an oversized body all end as a default HttpResponse,
        // without the part already received. An HTTP error status such as 404 is still CURLE_OK
        // here and keeps its body.
        _reply.send(result == CURLE_OK ? HttpResponse{static_cast<int>(status), std::move(_body)} : HttpResponse{});
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(curl(), option, value); }

    void setMultipart(const Fields& fields, const HttpUpload& upload) {
        _multipart.reset(curl_mime_init(curl()));
        const auto add = [this](const std::string& name, const Bytes& data) {
            curl_mimepart* part = curl_mime_addpart(_multipart.get());
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, data.data(), data.size());
            return part;
        };
        for (const auto& [name, value] : fields) add(name, value);
        curl_mimepart* file = add(upload.field, upload.data);
        curl_mime_filename(file, upload.fileName.c_str());
        curl_mime_type(file, upload.contentType.c_str());
        set(CURLOPT_MIMEPOST, _multipart.get());
    }

    static size_t receive(char* data, size_t, size_t size, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // The body never exceeds the limit, so the subtraction can't wrap, as adding the sizes
        // might. With a limit of 100 and 90 bytes held, a piece of 11 aborts the transfer.
        if (size > self._sizeLimit - self._body.size()) return CURL_WRITEFUNC_ERROR;
        self._body.append(data, size);
        return size;
    }

    Reply<HttpResponse> _reply;
    size_t _sizeLimit;
    Bytes _body;
    Owned<curl_mime, curl_mime_free> _multipart;
    // Declared after the multipart form so that it is destroyed first: the form has to outlive the
    // handle that refers to it.
    Owned<CURL, curl_easy_cleanup> _curl{curl_easy_init()};
};

CurlHttp::CurlHttp(std::shared_ptr<Inbox> inbox) : _inbox(std::move(inbox)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
    // Started last, because the worker uses the multi handle at once.
    _thread = std::thread([this] { work(); });
}

CurlHttp::~CurlHttp() {
    _ending = true;
    curl_multi_wakeup(_multi);
    _thread.join();
    // Transfers the worker never took still own curl handles, which must be gone before the global
    // cleanup; left to the member's own destruction, they would go after it.
    _waiting.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

Handle CurlHttp::send(HttpRequest request, std::function<void(HttpResponse)> done) {
    auto [reply, handle] = Reply<HttpResponse>::expect(_inbox, std::move(done));
    if (url::isWebAddress(request.url)) {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::make_unique<Transfer>(request, std::move(reply)));
        curl_multi_wakeup(_multi);
    } else {
        // A refused address is answered through the same reply, with a default response, and never
        // reaches libcurl.
        reply.send({});
    }
    return std::move(handle);
}

void CurlHttp::work() {
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    const auto dropIf = [&](auto unwanted) {
        std::erase_if(running, [&](const auto& entry) {
            if (!unwanted(*entry.second)) return false;
            // The handle has to leave the multi handle before erasing the entry destroys the
            // Transfer and, with it, the handle.
            curl_multi_remove_handle(_multi, entry.first);
            return true;
        });
    };

    while (!_ending) {
        std::unique_lock lock(_mutex);
        for (auto& transfer : std::exchange(_waiting, {})) {
            CURL* curl = transfer->curl();
            curl_multi_add_handle(_multi, curl);
            running[curl] = std::move(transfer);
        }
        lock.unlock();
        dropIf([](const Transfer& transfer) { return !transfer.wanted(); });

        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            // Copied because the message is no longer valid once its handle is removed, which the
            // drop below does.
            CURL* finished = message->easy_handle;
            running.at(finished)->finish(message->data.result);
            dropIf([finished](const Transfer& transfer) { return transfer.curl() == finished; });
        }
        // A wakeup ends this wait early, even one that came just before it began, so a new request
        // or the destructor isn't held up by the hour-long idle wait.
        curl_multi_poll(_multi, nullptr, 0, running.empty() ? IDLE_WAIT_MS : BUSY_WAIT_MS, nullptr);
    }
    // What is still running at the end is dropped without a call to finish.
    dropIf([](const Transfer&) { return true; });
}

}  // namespace platform
