#include "server/rooms/room_service.h"

#include "server/frame.h"
#include "server/rate_limit.h"
#include "server/rooms/room_requests.h"

namespace koz::server {
namespace {

namespace json = boost::json;

constexpr double kRoomsPerSecond = 1;
constexpr double kRoomsAtOnce = 10;
constexpr int kSetPropertiesOperation = 252;
constexpr int kRefusedCode = -2;
constexpr std::string_view kNoSuchMember = "No member of the room has that number";

std::string_view Explain(JoinFailure failure) {
    switch (failure) {
        case JoinFailure::NotFound: return "The room does not exist";
        case JoinFailure::NoMatch: return "No room has a place";
        case JoinFailure::NameTaken: return "A room of that name exists";
        case JoinFailure::NoPlaceKept: return "No place is kept for this user";
        case JoinFailure::TooManyRooms: return "Too many rooms";
        case JoinFailure::Invalid: return "Invalid options or properties";
        case JoinFailure::AlreadyInRoom: return "This user already has a place in the room";
        case JoinFailure::Closed: return "The room is closed";
        case JoinFailure::Full: return "The room is full";
    }
    return {};
}

}  // namespace

// Turns one client's requests into calls of the directory and of its room.
class RoomService::Connection final : public Channel {
public:
    Connection(RoomService& service, std::shared_ptr<Peer> peer)
        : service_(service), visitor_{std::move(peer)} {}
    ~Connection() override { End(); }

    void OnFrame(std::string_view frame) override {
        if (stage_ == Stage::Ended) return;
        try {
            const auto request = DecodeFrame(frame, kMaxRoomFrameBytes);
            if (!request) throw MalformedRequest();
            Dispatch(*request);
        } catch (const MalformedRequest&) {
            Dismiss("malformed");
        } catch (const WrongFieldType&) {
            Dismiss("malformed");
        }
    }

private:
    enum class Stage { New, Verifying, Outside, Inside, Ended };
    using Handler = void (Connection::*)(const json::object&);

    void Dispatch(const json::object& request) {
        struct Operation {
            std::string_view name;
            Stage stage;
            Handler handler;
        };
        static constexpr Operation kOperations[] = {
            {"room_set", Stage::Inside, &Connection::SetRoomProperties},
            {"call", Stage::Inside, &Connection::Call},
            {"player_set", Stage::Inside, &Connection::SetPlayerProperties},
            {"settings", Stage::Inside, &Connection::ChangeSettings},
            {"hello", Stage::New, &Connection::Hello},
            {"join_lobby", Stage::Outside, &Connection::JoinLobby},
            {"leave_lobby", Stage::Outside, &Connection::LeaveLobby},
            {"create", Stage::Outside, &Connection::Create},
            {"join_or_create", Stage::Outside, &Connection::JoinOrCreate},
            {"join", Stage::Outside, &Connection::Join},
            {"join_random", Stage::Outside, &Connection::JoinRandom},
            {"rejoin", Stage::Outside, &Connection::Rejoin},
        };
        const std::string_view name = ReadName(request, "op");
        const Stage stage = visitor_.room ? Stage::Inside : stage_;
        if (name == "ping" && stage != Stage::New) return Pong("pong", SentAt(request));
        if (name == "leave" && IsSignedIn()) return Leave();

        const auto operation = std::ranges::find(kOperations, name, &Operation::name);
        if (operation == std::end(kOperations)) throw MalformedRequest();
        if (operation->stage == stage) return (this->*operation->handler)(request);
        // A write sent behind a join that then failed has no room to go to, through no fault of the client.
        if (operation->stage != Stage::Inside || !IsSignedIn()) throw MalformedRequest();
    }

    bool IsSignedIn() const { return stage_ == Stage::Outside; }
    Millis Now() const { return service_.clock_.Now(); }
    RoomDirectory& Directory() { return service_.directory_; }
    static Millis SentAt(const json::object& request) { return OptionalInteger(request, "sent").value_or(0); }

    void Pong(std::string_view op, Millis sent_at, json::object frame = {}) {
        frame.insert({{"op", op}, {"sent", sent_at}, {"time", Now()}});
        visitor_.Send(frame);
    }

    void Hello(const json::object& request) {
        visitor_.user_id = ReadName(request, "user");
        visitor_.version = ReadName(request, "version");
        stage_ = Stage::Verifying;
        const auto on_checked = [this, alive = std::weak_ptr(alive_),
                                 sent_at = SentAt(request)](const SessionCheck& session) {
            if (!alive.expired() && stage_ == Stage::Verifying) Welcome(session, sent_at);
        };
        service_.sessions_.Verify(std::string(ReadName(request, "token")),
                                  [&network = service_.network_, on_checked](SessionCheck session) {
                                      network.Post([on_checked, session] { on_checked(session); });
                                  });
    }

    void Welcome(const SessionCheck& session, Millis sent_at) {
        if (session.failed) return Dismiss("unavailable");
        if (session.user_id.empty() || session.user_id != visitor_.user_id) return Dismiss("authentication");
        if (service_.player_count_ >= service_.config_.max_players) return Dismiss("full");
        ++service_.player_count_;
        stage_ = Stage::Outside;
        Pong("welcome", sent_at, {{"region", service_.config_.region}});
    }

    void Dismiss(std::string_view cause) {
        End();
        visitor_.Dismiss(cause);
    }

    void End() {
        if (IsSignedIn()) --service_.player_count_;
        stage_ = Stage::Ended;
        Directory().Unwatch(visitor_);
        Depart(&Room::LoseConnection);
    }

    void Depart(void (Room::*how)(Visitor&, Millis)) {
        Room* room = visitor_.room;
        if (!room) return;
        (room->*how)(visitor_, Now());
        Directory().Review(visitor_, *room, Now());
    }

    void Leave() {
        Depart(&Room::Leave);
        Directory().Unwatch(visitor_);
        visitor_.Send({{"op", "left"}});
    }

    void JoinLobby(const json::object& request) {
        const std::string_view lobby = ReadName(request, "lobby");
        visitor_.Send({{"op", "lobby"}, {"joined", true}});
        Directory().Watch(visitor_, lobby);
    }

    void LeaveLobby(const json::object&) {
        Directory().Unwatch(visitor_);
        visitor_.Send({{"op", "lobby"}, {"joined", false}});
    }

    void Create(const json::object& request) {
        const std::string_view name = ReadName(request, "room");
        const std::string_view lobby = ReadName(request, "lobby");
        auto options = ReadRoomOptions(request);
        auto profile = ReadProfile(request);
        if (name.empty() || !options || !profile) return Refuse(JoinFailure::Invalid);
        if (Directory().Find(visitor_, name)) return Refuse(JoinFailure::NameTaken);
        if (std::cmp_greater_equal(Directory().RoomCount(), service_.config_.max_rooms) ||
            !creations_.Allow(Now())) {
            return Refuse(JoinFailure::TooManyRooms);
        }
        Admit(Directory().Create(visitor_, name, lobby, std::move(*options)), std::move(*profile));
    }

    // Judged as the creation that it may be, also when the room is there.
    void JoinOrCreate(const json::object& request) {
        ReadName(request, "lobby");
        ReadRoomOptions(request);
        Directory().Find(visitor_, ReadName(request, "room")) ? Join(request) : Create(request);
    }

    void Join(const json::object& request) {
        Enter(Directory().Find(visitor_, ReadName(request, "room")), request, JoinFailure::NotFound);
    }

    void JoinRandom(const json::object& request) {
        Enter(Directory().FindRandom(visitor_, ReadName(request, "lobby")), request, JoinFailure::NoMatch);
    }

    void Enter(Room* room, const json::object& request, JoinFailure when_missing) {
        auto profile = ReadProfile(request);
        if (!profile) return Refuse(JoinFailure::Invalid);
        if (!room) return Refuse(when_missing);
        if (const auto refusal = room->Refusal(visitor_)) return Refuse(*refusal);
        Admit(*room, std::move(*profile));
    }

    void Admit(Room& room, PlayerProfile profile) {
        Directory().Unwatch(visitor_);
        room.Admit(visitor_, std::move(profile));
    }

    void Rejoin(const json::object& request) {
        Room* room = Directory().Find(visitor_, ReadName(request, "room"));
        if (!room) return Refuse(JoinFailure::NotFound);
        if (!room->Readmit(visitor_)) return Refuse(JoinFailure::NoPlaceKept);
        Directory().Unwatch(visitor_);
    }

    void Refuse(JoinFailure failure) {
        visitor_.Send(
            {{"op", "join_failed"}, {"code", static_cast<int>(failure)}, {"message", Explain(failure)}});
    }

    void SetRoomProperties(const json::object& request) {
        Report("room", visitor_.room->SetProperties(ReadTable(request, "set"), ReadTable(request, "expect")));
    }

    void SetPlayerProperties(const json::object& request) {
        Report("player", visitor_.room->SetPlayerProperties(visitor_, ReadTable(request, "set"),
                                                            ReadTable(request, "expect")));
    }

    void Report(std::string_view table, const std::optional<std::string>& refusal) {
        if (!refusal) return;
        visitor_.Send({{"op", "refused"},
                       {"table", table},
                       {"operation", kSetPropertiesOperation},
                       {"code", kRefusedCode},
                       {"message", *refusal}});
    }

    void ChangeSettings(const json::object& request) {
        visitor_.room->ChangeSettings(visitor_, ReadSettings(request, visitor_.room->Settings()));
    }

    void Call(const json::object& request) {
        const json::array* arguments = ArrayField(request, "arguments");
        if (!arguments || std::ranges::any_of(*arguments, &json::value::is_structured))
            throw MalformedRequest();
        const auto to = OptionalInteger(request, "to");
        const std::string_view name = ReadName(request, "name");
        if (!visitor_.room->Call(visitor_, to, name, *arguments)) {
            visitor_.Send({{"op", "call_failed"}, {"to", *to}, {"name", name}, {"message", kNoSuchMember}});
        }
    }

    RoomService& service_;
    Visitor visitor_;
    Stage stage_ = Stage::New;  // Never `Inside`: `visitor_.room` tells that.
    RateLimit creations_{kRoomsPerSecond, kRoomsAtOnce};
    std::shared_ptr<void> alive_ = std::make_shared<bool>();
};

std::unique_ptr<Channel> RoomService::Open(std::shared_ptr<Peer> peer) {
    return std::make_unique<Connection>(*this, std::move(peer));
}

}  // namespace koz::server
