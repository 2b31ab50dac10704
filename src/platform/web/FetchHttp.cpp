/*
 * Sends an HTTP request through the script half and reports the outcome to a callback. `send` has
 * `bodyOf` build the form, passes it on with an abort controller and leaves `await` to deliver the
 * answer; the returned handle keeps the request alive.
 */
#include "platform/web/FetchHttp.h"

#include <memory>

#include "platform/Url.h"
#include "platform/web/Script.h"

namespace platform {
namespace {

using script::Value;

// Anything but a POST goes out with a null body, even if the request carries a form.
Value bodyOf(const HttpRequest& request) {
    if (request.method != HttpRequest::Method::POST) return Value::null();
    Value body = Value::global(request.upload ? "FormData" : "URLSearchParams").new_();
    for (const auto& [name, value] : request.form) body.call<void>("append", name, value);
    if (const auto& upload = request.upload) {
        const Value file = script::service("http").call<Value>("blob", script::view(upload->data), upload->contentType);
        body.call<void>("append", upload->field, file, upload->fileName);
    }
    return body;
}

}  // namespace

Handle FetchHttp::send(HttpRequest request, std::function<void(HttpResponse)> done) {
    const Value controller = Value::global("AbortController").new_();
    const Value answer = url::isWebAddress(request.url)
                             ? script::service("http").call<Value>("send", request.url, bodyOf(request),
                                                                   request.timeLimit, request.sizeLimit, controller)
                             : Value::null();
    // An address that is refused is awaited as null, so `done` is not called from inside `send` in
    // that case either.
    auto waiting = std::make_shared<Handle>(script::await(answer, [done = std::move(done)](const Value& response) {
        done(response.isNull() ? HttpResponse{}
                               : HttpResponse{response["status"].as<int>(), script::toBytes(response["body"])});
    }));
    // Releasing the handle aborts first and then frees `waiting`, so the rejection that the abort
    // causes no longer reaches `done`.
    return Handle([waiting, controller] { controller.call<void>("abort"); });
}

}  // namespace platform
