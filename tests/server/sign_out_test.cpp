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
            server.backend.emplace(config, clock_, server.executor.ForEverything(3));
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
    void Settle(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until) {
            clock_.Advance(1);  // Well within the connections' silence.
            for (Server& server : servers_) {
                server.backend->Tick();
                server.executor.Drain();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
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

    const TemporaryFolder scratch_;
    ManualClock clock_;
    Server servers_[2];
};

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
        for (int lane = 0; lane < 3; ++lane) ended.push_back(Connect(*server, session.at("token"), listen));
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

KOZ_ON_EACH_ENGINE(SignOutTest);

}  // namespace
}  // namespace koz::server
