/*
 * Accepts sockets on a loopback port and passes frames among those that named the same table, with
 * one coroutine for each socket. The coroutines take turns on the single thread inside io.run(),
 * so they share the map of tables without a lock.
 */
#include "bench/bare_relay.h"

#include <boost/asio/use_awaitable.hpp>
#include <iostream>
#include <map>

#include "bench/wire.h"

namespace koz::bench {
namespace {

using asio::ip::tcp;
using Tables = std::map<std::string, std::vector<Wire*>>;

asio::awaitable<void> Relay(tcp::socket socket, Tables& tables) {
    Wire wire(std::move(socket));
    co_await wire.Accept();
    const std::string_view name = co_await wire.Receive();
    // The reference stays good while other sockets add tables, because a std::map does not move
    // its entries.
    std::vector<Wire*>& table = tables[std::string(name)];
    table.push_back(&wire);
    // Sent after the wire has joined, so a client that gets this ping is already in its table.
    wire.SendAtOnce(kPing);
    for (;;) {
        const std::string_view frame = co_await wire.Receive();
        if (frame == kPing) {
            wire.SendAtOnce(frame);
        } else {
            for (Wire* member : table) member->SendAtOnce(frame);
        }
    }
}

asio::awaitable<void> Listen(asio::io_context& io, Tables& tables) {
    // Port 0 lets the system pick a free one. Printing it with endl flushes it at once to a
    // program that waits for it.
    tcp::acceptor port(io, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    std::cout << port.local_endpoint().port() << std::endl;
    for (;;) {
        tcp::socket socket = co_await port.async_accept(asio::use_awaitable);
        Spawn(io, Relay(std::move(socket), tables));
    }
}

}  // namespace

void RunBareRelay() {
    Tables tables;
    asio::io_context io(1);
    Spawn(io, Listen(io, tables));
    io.run();
}

}  // namespace koz::bench
