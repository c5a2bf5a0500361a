#pragma once

#include <QJsonObject>
#include <QUrl>
#include <deque>
#include <memory>
#include <optional>
#include <variant>

#include "platform/network.h"
#include "platform/room_types.h"

namespace koz {

// Estimates the server's clock from round trips. Times are in seconds.
class ServerTime {
public:
    // The server read `server_time` somewhere between the local times `sent_at` and `received_at`.
    void Sample(double server_time, double sent_at, double received_at);
    void Advance(double local_time);
    double Now() const { return now_; }

private:
    double offset_ = 0;
    std::optional<double> best_round_trip_;
    double now_ = 0;
};

// The room client's connection: greets the server, keeps the connection alive, follows the server's clock,
// and queues what arrives until the client takes it.
class RoomLink {
public:
    // A frame, or last of all the reason why the connection ended.
    using Arrival = std::variant<QJsonObject, DisconnectCause>;

    RoomLink(Network& network, QUrl server);

    void Open(const RoomLogin& login);
    // Drops what is queued; the end arrives as `ByClient`.
    void Close();
    void Send(const char* operation, QJsonObject request = {});
    void Step(double dt);
    std::optional<Arrival> Take();

    void SetTimeout(double seconds) { timeout_ = seconds; }
    double NetworkTime() const { return server_time_.Now(); }
    double LastHeardAt() const { return heard_at_; }

private:
    enum class Phase { Idle, Pausing, Opening, Open };

    void Dial();
    void OnEvent(const LinkEvent& event);
    void OnFrame(const QJsonObject& frame);
    void SendTimed(const char* operation, QJsonObject request = {});
    void End(DisconnectCause cause);

    Network& network_;
    QUrl url_;
    std::unique_ptr<Link> link_;
    Phase phase_ = Phase::Idle;
    QJsonObject hello_;
    std::deque<Arrival> arrivals_;
    ServerTime server_time_;

    double timeout_ = 10;
    double now_ = 0;
    double dialled_at_ = 0;
    double may_dial_at_ = 0;
    double heard_at_ = 0;
    double pinged_at_ = 0;
};

}  // namespace koz
