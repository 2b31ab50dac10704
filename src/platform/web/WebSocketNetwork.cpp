/*
 * Presents the script's `Stream` object as a `ByteStream`. The listener's callbacks become script
 * functions that live as long as the C++ stream; received bytes are copied, and written ones are
 * lent as a view for the length of the call.
 */
#include "platform/web/WebSocketNetwork.h"

#include "platform/web/Script.h"

namespace platform {
namespace {

using script::Value;

script::Function notice(std::function<void()> listener) {
    return script::function([listener = std::move(listener)](const Value&) {
        if (listener) listener();
    });
}

class WebSocketStream final : public ByteStream {
public:
    WebSocketStream(const std::string& url, StreamListener listener)
        : _opened(notice(std::move(listener.opened))),
          _received(script::function([received = std::move(listener.received)](const Value& bytes) {
              if (received) received(script::toBytes(bytes));
          })),
          _closed(notice(std::move(listener.closed))),
          _stream(script::service("Stream").new_(url, _opened.value, _received.value, _closed.value)) {}
    // Runs while the three functions still exist; once they are released, whatever the script
    // still reports is ignored.
    ~WebSocketStream() override { _stream.call<void>("close"); }

    void write(std::string_view bytes) override { _stream.call<void>("write", script::view(bytes)); }

private:
    // These three must stay above `_stream`: members are made in this order, and its constructor
    // takes their values.
    script::Function _opened;
    script::Function _received;
    script::Function _closed;
    Value _stream;
};

}  // namespace

std::unique_ptr<ByteStream> WebSocketNetwork::connect(const StreamAddress& address, StreamListener listener) {
    return std::make_unique<WebSocketStream>(address.webSocketUrl, std::move(listener));
}

}  // namespace platform
