/*
 * Keeps one connection to the room service and queues what it brings. `Open` stores the login and
 * dials, at once or after a pause, and the login goes out as the first frame once the connection
 * stands. `Step` drives the rest: it advances the clock, polls, pings and notices silence. Frames
 * and the cause of an ending share one queue, read through `Take`, so an ending comes after the
 * frames heard before it.
 */
#include "platform/room_link.h"

#include <QJsonDocument>
#include <algorithm>

namespace koz {
namespace {

constexpr double kPingSeconds = 1.5;
// A game that retries on every failure must not hammer a server that is coming back up.
constexpr double kRedialSeconds = 0.5;
constexpr double kMillisPerSecond = 1000;

DisconnectCause CauseOfDismissal(const QString& cause) {
    if (cause == "authentication") return DisconnectCause::AuthenticationFailed;
    if (cause == "full") return DisconnectCause::ServerFull;
    return DisconnectCause::ByServerLogic;
}

}  // namespace

// The quickest round trip gives the best guess. Any other still bounds the offset, which corrects a local
// clock that has drifted or stood still.
void ServerTime::Sample(double server_time, double sent_at, double received_at) {
    // Sent at 10.0, received at 10.2 with server time 50.1: the offset lies between 39.9 and 40.1,
    // and the middle, 40.0, is taken.
    const double round_trip = received_at - sent_at;
    if (round_trip < 0) return;
    const double least = server_time - received_at;
    const double most = server_time - sent_at;
    if (!best_round_trip_ || round_trip <= *best_round_trip_) {
        best_round_trip_ = round_trip;
        offset_ = (least + most) / 2;
    } else if (offset_ < least || offset_ > most) {
        // Forgetting the best round trip lets the next sample set the offset afresh, however slow
        // it is.
        best_round_trip_.reset();
        offset_ = std::clamp(offset_, least, most);
    }
}

void ServerTime::Advance(double local_time) {
    // An offset of 0 stands for no sample yet. The maximum keeps the time from running backwards
    // when the offset is corrected downwards.
    if (offset_ != 0) now_ = std::max(now_, local_time + offset_);
}

RoomLink::RoomLink(Network& network, QUrl server) : network_(network), url_(std::move(server)) {
    url_.setPath("/rooms");
}

void RoomLink::Open(const RoomLogin& login) {
    hello_ = {{"user", login.user_id}, {"token", login.session_token}, {"version", login.game_version}};
    phase_ = Phase::Pausing;
    // If it is too early, `Step` dials once the time has come.
    if (now_ >= may_dial_at_) Dial();
}

void RoomLink::Dial() {
    link_ = network_.Open(url_);
    phase_ = Phase::Opening;
    dialled_at_ = now_;
    // After dialling at 10.0 the next attempt waits until 10.5. Without a reachable network no new
    // wait is set.
    if (network_.IsReachable()) may_dial_at_ = now_ + kRedialSeconds;
}

void RoomLink::Close() {
    // Frames not yet taken are dropped, so the next arrival is the ending itself.
    arrivals_.clear();
    End(DisconnectCause::ByClient);
}

void RoomLink::End(DisconnectCause cause) {
    // Also ends the polling loop in `Step`, which runs only while there is a link.
    link_.reset();
    phase_ = Phase::Idle;
    arrivals_.emplace_back(cause);
}

void RoomLink::Send(const char* operation, QJsonObject request) {
    // Without a connection the request is dropped, not kept for later.
    if (!link_) return;
    request["op"] = operation;
    link_->Send(QJsonDocument(request).toJson(QJsonDocument::Compact));
}

// `OnFrame` reads `sent` back from the answer to measure the round trip. The hello counts as a
// ping too, so the first real one follows a full interval later.
void RoomLink::SendTimed(const char* operation, QJsonObject request) {
    pinged_at_ = now_;
    request["sent"] = static_cast<qint64>(now_ * kMillisPerSecond);
    Send(operation, std::move(request));
}

void RoomLink::Step(double dt) {
    now_ += dt;
    while (link_) {
        const auto event = link_->Poll();
        if (!event) break;
        OnEvent(*event);
    }
    server_time_.Advance(now_);

    if (phase_ == Phase::Pausing && now_ >= may_dial_at_) Dial();
    if (!link_) return;
    // Counted from the later of the two times, or the silence since an earlier connection would
    // end a new one at once. Polling comes first, so frames that piled up during a long step still
    // count as heard.
    if (now_ - std::max(heard_at_, dialled_at_) > timeout_) {
        return End(phase_ == Phase::Opening ? DisconnectCause::Unreachable : DisconnectCause::ClientTimeout);
    }
    if (phase_ != Phase::Opening && now_ - pinged_at_ >= kPingSeconds) SendTimed("ping");
}

void RoomLink::OnEvent(const LinkEvent& event) {
    switch (event.kind) {
        case LinkEvent::Kind::Opened: phase_ = Phase::Open; return SendTimed("hello", hello_);
        case LinkEvent::Kind::Frame: return OnFrame(QJsonDocument::fromJson(event.frame).object());
        case LinkEvent::Kind::Closed:
            return End(phase_ == Phase::Opening ? DisconnectCause::Unreachable
                                                : DisconnectCause::ConnectionLost);
    }
}

void RoomLink::OnFrame(const QJsonObject& frame) {
    heard_at_ = now_;
    if (frame.contains("time")) {
        server_time_.Sample(frame["time"].toDouble() / kMillisPerSecond,
                            frame["sent"].toDouble() / kMillisPerSecond, now_);
    }
    const QString operation = frame["op"].toString();
    // Dismissals and pongs are dealt with here; other frames go on to the queue.
    if (operation == "bye") return End(CauseOfDismissal(frame["cause"].toString()));
    if (operation != "pong") arrivals_.emplace_back(frame);
}

std::optional<RoomLink::Arrival> RoomLink::Take() {
    if (arrivals_.empty()) return std::nullopt;
    Arrival arrival = std::move(arrivals_.front());
    arrivals_.pop_front();
    return arrival;
}

}  // namespace koz
