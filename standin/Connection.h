#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace standin {

class Link;

/// The client's end of one game link: bytes in, bytes out. Destroying it is a dropped link to the server. It may
/// outlive its stand-in, and is then closed.
class Connection {
public:
    explicit Connection(std::shared_ptr<Link> link);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Hands the server bytes, in pieces of any size. Every complete request is answered before this returns.
    void write(std::string_view bytes);
    /// Takes what the server has sent since the last call; also the last words on a closed link.
    std::string read();
    bool isOpen() const;

    /// For callers that do not poll: `wake` runs whenever there is more to read or the server closes the link.
    /// It runs in the middle of the server's work, so it should do no more than arrange a later `read`.
    void onActivity(std::function<void()> wake);

private:
    std::shared_ptr<Link> _link;
};

}  // namespace standin
