#pragma once

#include <string>
#include <string_view>

namespace koz::server {

// The far end of one connection. Callable from any thread, and harmless once the connection has ended.
class Peer {
public:
    virtual ~Peer() = default;

    // Frames arrive in the order in which they were sent.
    virtual void Send(std::string frame) = 0;
    // Ends the connection after the frames already sent. The channel is destroyed later, never in this call.
    virtual void Close() = 0;
    // The remote IP address.
    virtual const std::string& Address() const = 0;
};

// The logic of one connection. It is created, called and destroyed on the network executor, and its
// destruction is how it learns that the connection has ended.
class Channel {
public:
    virtual ~Channel() = default;
    virtual void OnFrame(std::string_view frame) = 0;
};

}  // namespace koz::server
