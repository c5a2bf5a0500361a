/*
 * Opens one port and hands each accepted socket to a plain or a TLS connection. The constructor
 * loads the certificate and binds, Start stores the routes and begins a chain in which each
 * finished accept begins the next, and Stop breaks the chain by closing the port. The handlers run
 * on the logic thread, whereas the sockets belong to the network threads in turn.
 */
#include "server/edge/listener.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/url/parse.hpp>
#include <optional>
#include <sstream>

#include "server/edge/connection.h"
#include "server/edge/network_threads.h"

namespace koz::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// Accepting fails while the process is out of file descriptors; trying again at once would spin.
constexpr std::chrono::milliseconds kAcceptPause{100};

void Check(const error_code& error, const std::string& what) {
    if (error) throw std::runtime_error(what + ": " + error.message());
}

tcp::acceptor Bind(asio::io_context& io, const std::string& address) {
    const auto parts = boost::urls::parse_authority(address);
    // The port must read back as the same text. This refuses a missing port, `07350`, which reads
    // back as 7350, and 70000, which does not fit 16 bits. Port 0 passes and lets the system
    // choose.
    if (!parts || parts->host().empty() || parts->port() != std::to_string(parts->port_number())) {
        throw std::invalid_argument("the address to listen on must be HOST:PORT, not '" + address + "'");
    }
    try {
        // Takes the first address the name resolves to; `host_address` gives an IPv6 address
        // without its brackets.
        return {io, *tcp::resolver(io).resolve(parts->host_address(), std::string(parts->port())).begin()};
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("cannot listen on " + address + ": " + error.code().message());
    }
}

std::optional<asio::ssl::context> LoadTls(const ListenerSettings& settings) {
    if (settings.tls_certificate.empty()) return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    error_code error;
    tls.use_certificate_chain_file(settings.tls_certificate, error);
    Check(error, "cannot use the TLS certificate " + settings.tls_certificate);
    tls.use_private_key_file(settings.tls_key, asio::ssl::context::pem, error);
    Check(error, "cannot use the TLS key " + settings.tls_key);
    return tls;
}

}  // namespace

class Listener::Acceptor {
public:
    // The certificate is loaded before the port is bound, so a bad one throws without taking the
    // port.
    Acceptor(asio::io_context& io, NetworkThreads& network, const ListenerSettings& settings)
        : hub_{io, settings.max_backlog_bytes},
          network_(network),
          max_connections_(settings.max_connections),
          tls_(LoadTls(settings)),
          port_(Bind(io, settings.address)),
          pause_(io) {}

    void Start(Routes routes) {
        hub_.routes = std::move(routes);
        Accept();
    }

    void Stop() {
        // Closed first, so that no connection starts after the loop.
        port_.close();
        for (Connection* connection : hub_.connections) connection->Abort();
    }

    std::string Url() const {
        std::ostringstream url;
        // Asks the socket, so a port chosen by the system shows as its real number.
        url << (tls_ ? "https://" : "http://") << port_.local_endpoint();
        return url.str();
    }

private:
    void Accept() {
        port_.async_accept(network_.Next(), [this](error_code error, tcp::socket socket) {
            // An accept may finish just before Stop; its socket is dropped here.
            if (!port_.is_open()) return;
            if (error) {
                pause_.expires_after(kAcceptPause);
                // If Stop comes during the pause, the next accept fails and its handler ends the
                // chain at the closed port.
                return pause_.async_wait([this](error_code) { Accept(); });
            }
            Accept();
            // Returning destroys the socket, which closes it. The next accept has already begun,
            // so a full server goes on accepting.
            if (hub_.connections.size() >= max_connections_) return;
            socket.set_option(tcp::no_delay(true), error);
            tls_ ? ServeTls(hub_, std::move(socket), *tls_) : ServePlain(hub_, std::move(socket));
        });
    }

    ConnectionHub hub_;
    NetworkThreads& network_;
    std::size_t max_connections_;
    std::optional<asio::ssl::context> tls_;
    tcp::acceptor port_;
    asio::steady_timer pause_;
};

Listener::Listener(asio::io_context& logic, NetworkThreads& network, const ListenerSettings& settings)
    : acceptor_(std::make_unique<Acceptor>(logic, network, settings)) {}

Listener::~Listener() = default;

void Listener::Start(Routes routes) { acceptor_->Start(std::move(routes)); }

void Listener::Stop() { acceptor_->Stop(); }

std::string Listener::Url() const { return acceptor_->Url(); }

}  // namespace koz::server
