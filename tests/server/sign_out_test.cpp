#include <gmock/gmock.h>

#include <thread>

#include "server/backend.h"
#include "server/frame.h"
#include "server/web_fixture.h"
#include "support/scratch_database.h"

namespace koz::server {
namespace {

namespace json = boost::json;
using testing::ElementsAre;
using testing::IsEmpty;

// Servers on one database, each with the store's connections spread over lanes.
class SignOutTest : public OnEachEngine {
protected:
    struct Server {
        ManualExecutor executor{};
        std::optional<Backend> backend{};
    };
    struct Client {
        std::shared_ptr<RecordingPeer> peer = std::make_shared<RecordingPeer>();
        std::unique_ptr<Channel> channel{};
    };

    void SetUp() override {
        OnEachEngine::SetUp();
        if (IsSkipped()) return;
        if (GetParam() == SqlEngine::Sqlite) GTEST_SKIP() << "one server, on one lane";
        Config config;
        config.data = scratch_.Path();
        config.database = Location();
        config.hash_kb = 8;
        config.hash_passes = 1;
        for (Server& server : servers_)
            server.backend.emplace(config, clock_, server.executor.ForEverything(kLanes));
    }

    json::object Post(Server& server, const std::string& target, const json::object& body) {
        std::optional<json::object> answer;
        server.backend->Handle(
            {.method = "POST", .target = target, .body = serialize(body), .host = "koz.example"},
            [&](HttpResponse response) { answer = json::parse(response.body).as_object(); });
        server.executor.Drain();
        return answer.value();
    }

    // Lets every server hear the others until `done`, for five seconds at most.
    void Settle(const std::function<bool()>& done, std::chrono::milliseconds most = std::chrono::seconds(5)) {
        const auto until = std::chrono::steady_clock::now() + most;
        while (!done() && std::chrono::steady_clock::now() < until) {
            clock_.Advance(1);  // Well within the connections' silence.
            for (Server& server : servers_) {
                server.backend->Tick();
                server.executor.Drain();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Longer than the servers take to look for connections that have left.
    void Settle() {
        Settle([] { return false; }, std::chrono::milliseconds(1500));
    }
    static bool AllHeard(const std::vector<Client>& clients) {
        return std::ranges::all_of(clients,
                                   [](const Client& client) { return !client.peer->frames.empty(); });
    }

    Client Connect(Server& server, const json::value& token, const json::object& request) {
        Client client;
        client.channel = server.backend->Open("/db", client.peer);
        client.channel->OnFrame(
            serialize(json::object{{"token", token}, {"requests", json::array{request}}}));
        server.executor.Drain();
        return client;
    }

    // Writes the account's coins through a connection of its own on each lane of each server, and gives
    // each answer.
    std::vector<std::string> WriteEverywhere(const json::value& token, const std::string& coin, int value) {
        std::vector<std::string> answers;
        for (Server& server : servers_) {
            for (int lane = 0; lane < kLanes; ++lane) {
                Client client =
                    Connect(server, token, {{"op", "write"}, {"id", 1}, {"set", {{coin, value}}}});
                answers.push_back(client.peer->frames.empty() ? "" : client.peer->frames.back());
            }
        }
        return answers;
    }

    // Lets more than the ended sessions' memory pass, so that only the lookups can refuse them.
    void Forget() {
        for (int i = 0; i < 7; ++i) {
            clock_.Advance(10 * kSecond);
            for (Server& server : servers_) {
                server.backend->Tick();
                server.executor.Drain();
            }
        }
    }

    static constexpr int kLanes = 3;
    const TemporaryFolder scratch_;
    ManualClock clock_;
    Server servers_[2];
    const json::object account_{{"email", "ada@koz.example"}, {"password", "long enough"}};
};

const auto kWritten = R"({"value":null,"id":1})";
const auto kRefused = testing::HasSubstr("permission-denied");

TEST_P(SignOutTest, EndsTheListenersOfThatSessionOnEveryServerAndLane) {
    Server& here = servers_[0];
    Server& there = servers_[1];
    const json::object account{{"email", "ada@koz.example"}, {"password", "long enough"}};
    const json::object session = Post(here, "/accounts/create", account);
    const json::value other_session =
        Post(there, "/accounts/sign-in",
             {{"provider", "password"}, {"email", "ada@koz.example"}, {"password", "long enough"}})
            .at("token");
    const std::string coin = "userlist/" + std::string(session.at("user_id").as_string()) + "/coin";
    here.backend->GetStore().Set(coin, 1);
    const json::object listen{{"op", "listen"}, {"id", 1}, {"listener", 1}, {"path", coin}};

    std::vector<Client> ended, kept;
    for (Server* server : {&here, &there}) {
        for (int lane = 0; lane < kLanes; ++lane)
            ended.push_back(Connect(*server, session.at("token"), listen));
        kept.push_back(Connect(*server, other_session, listen));
        // A connection that has moved on to the other session since is no longer of this one.
        Client& moved = kept.emplace_back(Connect(*server, session.at("token"), listen));
        moved.channel->OnFrame(
            serialize(json::object{{"token", other_session}, {"requests", json::array{listen}}}));
        server->executor.Drain();
    }
    Settle([&] { return AllHeard(ended) && AllHeard(kept); });
    for (Client& client : ended)
        EXPECT_THAT(client.peer->frames, ElementsAre(R"({"value":1,"listener":1})", R"({"id":1})"));
    for (std::vector<Client>* clients : {&ended, &kept}) {
        for (Client& each : *clients) each.peer->frames.clear();
    }

    Post(here, "/accounts/sign-out", {{"token", session.at("token")}});
    Settle([&] { return AllHeard(ended); });
    for (Client& client : ended) {
        EXPECT_THAT(client.peer->frames, ElementsAre(R"({"session":"ended"})"));
        EXPECT_FALSE(client.peer->closed);
        client.peer->frames.clear();
    }
    for (Client& client : kept) EXPECT_THAT(client.peer->frames, IsEmpty()) << "another session";

    there.backend->GetStore().Set(coin, 9);
    Settle([&] { return AllHeard(kept); });
    for (Client& client : ended) EXPECT_THAT(client.peer->frames, IsEmpty());
    for (Client& client : kept) EXPECT_THAT(client.peer->frames, ElementsAre(testing::HasSubstr("9")));
}

// Each lane keeps the sessions that it has found, so these are the ways for one to stop there.
TEST_P(SignOutTest, AnOldTokenIsRefusedOnEveryServerAndLaneOnceItsSessionHasEnded) {
    const json::object session = Post(servers_[0], "/accounts/create", account_);
    const std::string coin = "userlist/" + std::string(session.at("user_id").as_string()) + "/coin";
    EXPECT_THAT(WriteEverywhere(session.at("token"), coin, 1), testing::Each(kWritten));

    Post(servers_[0], "/accounts/sign-out", {{"token", session.at("token")}});
    Settle();
    Forget();
    EXPECT_THAT(WriteEverywhere(session.at("token"), coin, 2), testing::Each(kRefused));
}

TEST_P(SignOutTest, AnOldTokenIsRefusedOnceItHasExpired) {
    const json::object session = Post(servers_[0], "/accounts/create", account_);
    const std::string coin = "userlist/" + std::string(session.at("user_id").as_string()) + "/coin";
    EXPECT_THAT(WriteEverywhere(session.at("token"), coin, 1), testing::Each(kWritten));

    constexpr Millis kDay = 24 * 60 * 60 * kSecond;
    clock_.Advance(Config().session_days * kDay);
    EXPECT_THAT(WriteEverywhere(session.at("token"), coin, 2), testing::Each(kRefused));
}

// Should a session end where no server hears of it, the servers notice that they may have missed something
// when one of the database's connections leaves without a word.
TEST_P(SignOutTest, AnOldTokenIsRefusedOnceTheServersMayHaveMissedItsEnd) {
    const json::object session = Post(servers_[0], "/accounts/create", account_);
    const std::string coin = "userlist/" + std::string(session.at("user_id").as_string()) + "/coin";
    std::optional<Sql> unheard(Location());
    unheard->Sender();
    Settle();  // Every server has seen it at a roll call.
    EXPECT_THAT(WriteEverywhere(session.at("token"), coin, 1), testing::Each(kWritten));

    unheard->Execute("DELETE FROM sessions");
    unheard.reset();
    Settle();
    EXPECT_THAT(WriteEverywhere(session.at("token"), coin, 2), testing::Each(kRefused));
}

KOZ_ON_EACH_ENGINE(SignOutTest);

}  // namespace
}  // namespace koz::server
