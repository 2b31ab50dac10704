/*
 * Hands the client a stream that passes its writes to a `FakeLink`, and tells the link when the
 * stream is destroyed.
 */
#include "support/FakeNetwork.h"

namespace support {

class FakeNetwork::Stream final : public platform::ByteStream {
public:
    explicit Stream(std::weak_ptr<FakeLink> link) : _link(std::move(link)) {}
    ~Stream() override {
        if (const auto link = _link.lock()) link->clientLeft();
    }

    void write(std::string_view bytes) override {
        if (const auto link = _link.lock()) link->clientWrote(bytes);
    }

private:
    std::weak_ptr<FakeLink> _link;
};

std::unique_ptr<platform::ByteStream> FakeNetwork::connect(const platform::StreamAddress& address,
                                                           platform::StreamListener listener) {
    const auto link = std::make_shared<FakeLink>(_clock, address, std::move(listener));
    links.push_back(link);
    link->open();
    // The opening is still on the wire here, so the peer can set its callbacks first. A refusal
    // clears it: the client hears of the end without an opening.
    if (unreachable || !accept || !accept(*link)) link->cut();
    return std::make_unique<Stream>(link);
}

}  // namespace support
