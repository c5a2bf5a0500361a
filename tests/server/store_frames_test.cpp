/*
 * Sends requests to the store's connections at /db and checks their answers, the listeners' frames
 * and the stored values. A frame carries a token and a list of requests, and the helpers send one,
 * drain the executor and decode what came back. For the type checks, a table says which kinds each
 * field takes, a builder makes a request that the server would carry out, and a checker changes
 * its fields and works out from the table whether a refusal is due. The later tests cover limits,
 * sign-out and reads within a batch. Changes made straight in the store reach listeners after a
 * tick and a drain.
 */
#include <gmock/gmock.h>

#include <random>

#include "server/frame.h"
#include "server/web_fixture.h"

namespace koz::server {
namespace {

namespace json = boost::json;
using testing::HasSubstr;

// One value of each kind that JSON has.
const json::value kValues[] = {nullptr, true, 7, 1.5, "text", json::array{1}, json::object{{"a", 1}}};

// A field of a request and the kinds of value that it takes.
struct FieldType {
    std::string_view op;  // Empty for every operation.
    std::string_view key;
    std::vector<json::kind> kinds;
    bool any_when_ordered = false;  // A bound is a key, or with `order_by` a value of any kind.
};

// A field that has no row for an operation is not judged there: a `limit` on a write may have any
// type, and the tests then ask just for an answer. A new field of a request needs a row here to be
// checked at all.
const std::vector<FieldType> kFieldTypes = {
    {"", "op", {json::kind::string}},
    {"", "id", {json::kind::int64}},
    {"write", "set", {json::kind::object}},
    {"write", "expect", {json::kind::object}},
    {"write", "receipt", {json::kind::string}},
    {"write", "retriable", {json::kind::bool_}},
    {"write", "deadline", {json::kind::int64}},
    {"read", "path", {json::kind::string}},
    {"read", "order_by", {json::kind::string}},
    {"read", "limit", {json::kind::int64}},
    {"read", "backwards", {json::kind::bool_}},
    {"read", "after", {json::kind::string}},
    {"read", "start", {json::kind::string}, true},
    {"read", "end", {json::kind::string}, true},
    {"listen", "listener", {json::kind::int64}},
    {"listen", "path", {json::kind::string}},
    {"listen", "limit", {json::kind::int64}},
    {"listen", "order_by", {json::kind::string}},
    {"listen", "start", {json::kind::string}, true},
    {"unlisten", "listener", {json::kind::int64}},
    {"on_disconnect", "set", {json::kind::object}},
};

// Looks at the kind alone. The exception for bounds with `order_by` is left to IsWrong, which sees
// the whole request.
bool Takes(const FieldType& field, const json::value& value) {
    return std::ranges::count(field.kinds, value.kind()) > 0;
}

class StoreFrames : public WebFixture {
protected:
    struct Client {
        std::shared_ptr<RecordingPeer> peer = std::make_shared<RecordingPeer>();
        std::unique_ptr<Channel> channel{};
    };

    // Two tests call this again after a restart with another configuration, so it sets the user
    // and the token anew each time. The record's counter starts at 0 to agree with `counter_`,
    // which the first sound write expects.
    void SetUp() override {
        const json::object session =
            Post("/accounts/create", {{"email", "ada@koz.example"}, {"password", "long enough"}});
        user_ = session.at("user_id").as_string().c_str();
        token_ = session.at("token");
        backend->GetStore().Set("userlist/" + user_ + "/n", 0);
    }

    // Sends nothing, as there is no hello here: each frame brings the token that it is to be
    // carried out under.
    Client Connect() {
        Client client;
        client.channel = backend->Open("/db", client.peer);
        return client;
    }

    // The frames that come back for one frame.
    std::vector<json::object> Exchange(Client& client, const json::object& frame) {
        clock.Advance(10);  // Within the frame rate.
        // Frames from before are dropped, so the result holds what arrived during this exchange,
        // which may include a listener's frame besides the answer.
        client.peer->frames.clear();
        client.channel->OnFrame(serialize(frame));
        executor.Drain();
        std::vector<json::object> answers;
        for (const std::string& text : client.peer->frames) answers.push_back(*DecodeFrame(text));
        return answers;
    }
    // Sends a single request under the first session's token. Tests that need another token or
    // several requests build the frame themselves.
    std::vector<json::object> Ask(Client& client, const json::object& request) {
        return Exchange(client, {{"token", token_}, {"requests", json::array{request}}});
    }
    // The answer's error code, or "ok".
    static std::string ErrorOf(const json::object& answer) {
        return answer.contains("error") ? answer.at("error").as_string().c_str() : "ok";
    }

    // A request that the server carries out, for the own record.
    json::object Sound(std::string_view op) {
        const std::string counter = "userlist/" + user_ + "/n";
        // A new id for each request, so that an answer can be matched to it, and the write's
        // receipt is made from the same number to be new as well.
        const json::value id = ++last_id_;
        if (op == "write") {
            // With the counter at 4 this sets 5 and expects 4, so it is applied only if `counter_`
            // agrees with the store. That makes an unwanted write visible as a changed counter.
            return {{"op", op},
                    {"id", id},
                    {"set", {{counter, counter_ + 1}}},
                    {"expect", {{counter, counter_}}},
                    {"receipt", "r" + std::to_string(last_id_)},
                    {"retriable", true},
                    {"deadline", clock.Now() + 10'000}};
        }
        if (op == "unlisten") return {{"op", op}, {"id", id}, {"listener", 1}};
        if (op == "on_disconnect") {
            return {{"op", op}, {"id", id}, {"set", {{"whoisonline/" + user_ + "/status", "Offline"}}}};
        }
        // Serves both "read" and "listen". The read carries a `listener` that it has no use for,
        // and the table has no row for that.
        return {{"op", op}, {"id", id}, {"listener", 1}, {"path", counter}, {"limit", 1}};
    }

    // Reads the store directly, so the check does not depend on the connection under test.
    json::value Counter() { return backend->GetStore().Get("userlist/" + user_ + "/n"); }

    // Tells whether the table forbids this value in this request. When `op` is not a text, just
    // the rows for every operation apply, and the one for `op` itself then finds the fault. A
    // `start` of 7 on a read is wrong by itself but allowed beside an `order_by`, whose own type
    // is judged by its own row.
    static bool IsWrong(const json::object& request, std::string_view key, const json::value& value) {
        const std::string_view op = request.at("op").is_string() ? request.at("op").get_string() : "";
        const bool ordered = request.contains("order_by");
        return std::ranges::any_of(kFieldTypes, [&](const FieldType& field) {
            return (field.op.empty() || field.op == op) && field.key == key && !Takes(field, value) &&
                   !(field.any_when_ordered && ordered);
        });
    }

    // Sends a sound request with `changes` to its fields, and expects a refusal when one has the wrong type.
    void Check(Client& client, std::string_view op, const json::object& changes) {
        json::object request = Sound(op);
        for (const auto& [key, value] : changes) request[key] = value;
        // Judges the request as it stands after the changes, since a changed `op` or an added
        // `order_by` alters which rules hold for the other fields.
        const bool wrong = std::ranges::any_of(
            request, [&](const auto& field) { return IsWrong(request, field.key(), field.value()); });
        const std::vector<json::object> frames = Ask(client, request);
        // A listen that succeeds is answered by two frames, the value under its listener's number
        // and then the one with the id, so the answer is not simply the first.
        const auto answer =
            std::ranges::find_if(frames, [](const auto& frame) { return frame.contains("id"); });
        ASSERT_NE(answer, frames.end()) << request;
        // This holds for an id of the wrong type too: it comes back just as it was sent, along
        // with the error.
        EXPECT_EQ(answer->at("id"), request.at("id")) << request;
        if (wrong) {
            const json::value* error = answer->if_contains("error");
            EXPECT_TRUE(error && *error == "invalid") << request << " got " << *answer;
            // A second frame would be the first value of a listener that should not have been
            // made.
            EXPECT_EQ(frames.size(), 1u) << request << " made a listener";
            EXPECT_EQ(Counter(), counter_) << request;
        }
        // A request with no wrong type may have written the counter. Following the store here
        // keeps the next sound write's `expect` true.
        counter_ = Counter().as_int64();
    }

    std::string user_;
    json::value token_;
    std::int64_t last_id_ = 0;
    std::int64_t counter_ = 0;
};

TEST_F(StoreFrames, EveryFieldOfTheWrongTypeIsRefusedAndNothingApplied) {
    Client client = Connect();
    for (const std::string_view op : {"write", "read", "listen", "unlisten", "on_disconnect"}) {
        for (const FieldType& field : kFieldTypes) {
            if (!field.op.empty() && field.op != op) continue;
            for (const json::value& value : kValues) {
                // A write has seven rows, two shared and five of its own, and each takes one of
                // the seven kinds, which makes 42 refused frames. No sound request has an
                // `order_by`, so a bound that is not a text is wrong here as well.
                if (!Takes(field, value)) Check(client, op, {{field.key, value}});
            }
        }
    }
    EXPECT_FALSE(client.peer->closed);
    EXPECT_EQ(Counter(), 0);
    // After all those refusals the same connection must still carry out a good write, which shows
    // that the counter stayed at 0 because the requests were refused and not because writes had
    // stopped working.
    const std::vector<json::object> answers = Ask(client, Sound("write"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].contains("error")) << answers[0];
    EXPECT_EQ(Counter(), 1);
    // This write went through Ask and not Check, so the expected counter has to be moved on by
    // hand.
    counter_ = 1;

    // Several fields at once, of any kind.
    std::mt19937 random(5);
    const std::string_view ops[] = {"write", "read", "listen", "unlisten", "on_disconnect"};
    for (int round = 0; round < 20'000; ++round) {
        json::object changes;
        // Makes one to three changes, or fewer when a key is drawn twice. Keys come from the rows
        // of all operations, so a request also gets fields that belong to another one, and `op`
        // may become a text that names no operation.
        for (int mutated = 1 + random() % 3; mutated > 0; --mutated) {
            changes[kFieldTypes[random() % kFieldTypes.size()].key] = kValues[random() % std::size(kValues)];
        }
        Check(client, ops[random() % std::size(ops)], changes);
    }
}

TEST_F(StoreFrames, AFrameOfTheWrongShapeIsAnsweredAndEndsTheConnection) {
    const json::array read{json::object{{"op", "read"}, {"id", 1}, {"path", "config"}}};
    // Every kind but a text for the two texts, and every kind but a list of objects for the requests.
    std::vector<json::object> frames;
    for (const std::string_view key : {"client", "token", "requests"}) {
        for (const json::value& value : kValues) {
            // A text is the right type for `client` and `token`, while for `requests` it is as
            // wrong as the rest. That leaves 6 + 6 + 7 = 19 frames, among them a list that holds a
            // number in place of a request.
            if (value.is_string() && key != "requests") continue;
            json::object frame{{"token", token_}, {"requests", read}};
            frame[key] = value;
            frames.push_back(std::move(frame));
        }
    }
    for (const json::object& frame : frames) {
        // A connection for each frame, since the frame ends it. A wrong field inside one request,
        // by contrast, leaves the connection open.
        Client client = Connect();
        const std::vector<json::object> answers = Exchange(client, frame);
        ASSERT_EQ(answers.size(), 1u) << frame;
        EXPECT_EQ(answers[0].at("error"), "invalid") << frame;
        // The fault is in the frame as a whole, so there is no request whose id the answer could
        // carry.
        EXPECT_FALSE(answers[0].contains("id")) << frame;
        EXPECT_TRUE(client.peer->closed) << frame;
    }
}

TEST_F(StoreFrames, AForbiddenOrOversizedListenIsRefusedAndChangesNothing) {
    Client client = Connect();
    backend->GetStore().Set("userlist/bora/coin", 5);
    json::object big;
    // Forty texts of 16,000 characters make 640,000 in all, too much for one listener's value.
    for (int entry = 0; entry < 40; ++entry) big[std::to_string(entry)] = json::string(16'000, 'x');
    backend->GetStore().Set("config/big", big);
    const std::string counter = "userlist/" + user_ + "/n";
    Ask(client, {{"op", "listen"}, {"id", 2}, {"listener", 1}, {"path", counter}});
    for (const auto& [path, error] :
         {std::pair("userlist/bora", "permission-denied"), {"config/big", "too-large"}}) {
        // Reuses the number of the listener on the counter. Had the refused listen first dropped
        // the old one, the check further down would find it gone.
        const auto answers = Ask(client, {{"op", "listen"}, {"id", 3}, {"listener", 1}, {"path", path}});
        ASSERT_EQ(answers.size(), 1u) << path;
        EXPECT_EQ(answers[0].at("error"), error);
        EXPECT_EQ(answers[0].at("id"), 3);
    }

    client.peer->frames.clear();
    // All three paths change, and "config/big" becomes small enough to send. A listener left
    // behind by either refusal would show up as an extra frame beside the counter's.
    backend->GetStore().Set("userlist/bora/coin", 6);
    backend->GetStore().Set("config/big", 1);
    backend->GetStore().Set(counter, 5);
    backend->Tick();
    executor.Drain();
    EXPECT_THAT(client.peer->frames, testing::ElementsAre(R"({"value":5,"listener":1})"))
        << "the listener of that number as it was";
    EXPECT_THAT(Ask(client, {{"op", "unlisten"}, {"id", 4}, {"listener", 1}}),
                testing::ElementsAre(json::object{{"id", 4}}));
}

TEST_F(StoreFrames, AConnectionHasAtMost32ListenersAnd8WritesOnDisconnect) {
    Client client = Connect();
    const std::string record = "userlist/" + user_;
    // The last frame is the one with the id, and so with any error: a listen that succeeds sends
    // its value before it.
    const auto error = [&](const json::object& request) { return ErrorOf(Ask(client, request).back()); };
    const auto listen = [&](int listener) {
        // The listeners share one path and differ by number, so the limit is on the numbers in
        // use.
        return error({{"op", "listen"}, {"id", 1}, {"listener", listener}, {"path", record}});
    };
    const auto farewell = [&](int entry) {
        return error({{"op", "on_disconnect"},
                      {"id", 2},
                      {"set", {{record + "/gone" + std::to_string(entry), true}}}});
    };
    for (int listener = 1; listener <= 32; ++listener) ASSERT_EQ(listen(listener), "ok") << listener;
    EXPECT_EQ(listen(33), "too-large");
    // The connection is full at this point, but number 32 is taken already and is replaced, so the
    // count does not grow.
    EXPECT_EQ(listen(32), "ok") << "one that replaces another";
    for (int entry = 1; entry <= 8; ++entry) ASSERT_EQ(farewell(entry), "ok") << entry;
    EXPECT_EQ(farewell(9), "too-large");
    // Likewise for the writes on disconnect, which are counted by path: "gone8" is among the
    // eight.
    EXPECT_EQ(farewell(8), "ok") << "a path that is written already";
}

TEST_F(StoreFrames, AConnectionWritesOnlySoFastUnlessItIsTheAdministrators) {
    constexpr auto kConsole = "console@koz.example";
    config.written_kb_per_minute = 16;
    config.user_id_seed = "seed";
    // The id is worked out from the seed and the address before the account exists, so the account
    // created further down under that address turns out to be the administrator's.
    config.administrator = NewUserId(config.user_id_seed, {"password", kConsole});
    Start();
    // Runs again after the restart, so that the user and the token used below belong to the server
    // that now runs.
    SetUp();
    Client client = Connect(), other = Connect(), console = Connect();
    const auto write = [&](Client& to, int entry, const json::value& token) -> std::string {
        const json::object values{
            {"userscorelog/" + user_ + "/" + std::to_string(entry), json::string(7000, 'x')}};
        const json::object request{{"op", "write"}, {"id", entry}, {"set", values}};
        return ErrorOf(Exchange(to, {{"token", token}, {"requests", json::array{request}}}).at(0));
    };
    EXPECT_EQ(write(client, 1, token_), "ok");
    EXPECT_EQ(write(client, 2, token_), "ok");
    // Each write holds 7000 characters. Two come to 14,000 and fit into the 16 KB of a minute,
    // while a third would bring the total to 21,000.
    EXPECT_EQ(write(client, 3, token_), "quota");
    EXPECT_EQ(write(other, 4, token_), "ok") << "another connection";
    // Half a minute gives back about 8 KB, which with the 2 KB or so left over is enough for one
    // more write but not for two.
    clock.Advance(30 * kSecond);
    EXPECT_EQ(write(client, 5, token_), "ok");
    EXPECT_EQ(write(client, 6, token_), "quota");

    // The console copies whole lists at a time.
    const json::value administrator =
        Post("/accounts/create", {{"email", kConsole}, {"password", "long enough"}}).at("token");
    // These 21,000 characters are more than a minute's allowance, and no time is given for it to
    // refill. The connection was opened like the others, so it is the token that lifts the limit.
    for (int entry = 7; entry < 10; ++entry) EXPECT_EQ(write(console, entry, administrator), "ok") << entry;
}

TEST_F(StoreFrames, ASignOutEndsTheListenersOfThatSessionOnEveryConnection) {
    const json::value other_session =
        Post("/accounts/sign-in",
             {{"provider", "password"}, {"email", "ada@koz.example"}, {"password", "long enough"}})
            .at("token");
    const std::string coin = "userlist/" + user_ + "/coin";
    const json::object listen{{"op", "listen"}, {"id", 1}, {"listener", 1}, {"path", coin}};
    Client first = Connect(), second = Connect(), elsewhere = Connect(), late = Connect();
    Ask(first,
        {{"op", "on_disconnect"}, {"id", 2}, {"set", {{"whoisonline/" + user_ + "/status", "Offline"}}}});
    for (Client* client : {&first, &second}) Ask(*client, listen);
    Exchange(elsewhere, {{"token", other_session}, {"requests", json::array{listen}}});
    // Checked before the sign-out and carried out after it, on a new connection and on a known one.
    late.channel->OnFrame(serialize(json::object{{"token", token_}, {"requests", json::array{listen}}}));
    json::object listen_again = listen;
    listen_again["listener"] = 2;
    // Not drained, like the frame before it, so both requests are still waiting when the sign-out
    // arrives.
    second.channel->OnFrame(
        serialize(json::object{{"token", token_}, {"requests", json::array{listen_again}}}));
    for (Client* client : {&first, &second, &elsewhere}) client->peer->frames.clear();

    Post("/accounts/sign-out", {{"token", token_}});
    // The sign-out carries out the write that was left for the disconnect, though the connection
    // itself stays open.
    EXPECT_EQ(backend->GetStore().Get("whoisonline/" + user_ + "/status"), "Offline");
    // This connection had no listener yet, so it hears that its request is refused and gets no
    // notice of an ended session.
    EXPECT_THAT(late.peer->frames, testing::ElementsAre(HasSubstr("permission-denied")));
    EXPECT_THAT(first.peer->frames, testing::ElementsAre(R"({"session":"ended"})"));
    // The notice comes before the refusal, as the listener made earlier ends with the session and
    // the waiting request is turned down after it.
    EXPECT_THAT(second.peer->frames,
                testing::ElementsAre(R"({"session":"ended"})", HasSubstr("permission-denied")));
    for (Client* client : {&first, &second}) {
        EXPECT_FALSE(client->peer->closed);
        client->peer->frames.clear();
    }
    EXPECT_THAT(elsewhere.peer->frames, testing::IsEmpty()) << "another session of the same player";
    late.peer->frames.clear();

    // A change after the sign-out shows whether a listener lives on unseen: the one of the other
    // session must still hear it, and the late and repeated listens must have left nothing behind.
    backend->GetStore().Set(coin, 9);
    backend->Tick();
    executor.Drain();
    for (Client* client : {&first, &second, &late}) EXPECT_THAT(client->peer->frames, testing::IsEmpty());
    EXPECT_THAT(elsewhere.peer->frames, testing::ElementsAre(HasSubstr("9")));
}

// The reads of a batch are asked for together as it begins; what they find must not outlive a write.
TEST_F(StoreFrames, AReadFindsWhatWasWrittenBeforeItInItsBatchOrElsewhereSince) {
    // A database in a file, so that the test can open a second connection to it further down.
    config.database = folder / "koz.sqlite";
    Start();
    SetUp();
    const std::string counter = "userlist/" + user_ + "/n";
    const auto read = [&](int id) { return json::object{{"op", "read"}, {"id", id}, {"path", counter}}; };
    const auto write = [&](int id, int value) {
        return json::object{{"op", "write"}, {"id", id}, {"set", {{counter, value}}}};
    };
    Client writer = Connect(), reader = Connect();
    const auto frame = [&](const json::array& requests) {
        return serialize(json::object{{"token", token_}, {"requests", requests}});
    };
    // Both frames are handed over before the drain, so the reads of both batches are asked for
    // while the counter is still 0. Read 1 may keep that 0, but read 3 and the other connection's
    // read 4 come after the write and must find 1.
    writer.channel->OnFrame(frame({read(1), write(2, 1), read(3)}));
    reader.channel->OnFrame(frame({read(4)}));
    executor.Drain();
    EXPECT_THAT(writer.peer->frames, testing::ElementsAre(R"({"value":0,"id":1})", R"({"value":null,"id":2})",
                                                          R"({"value":1,"id":3})"));
    EXPECT_THAT(reader.peer->frames, testing::ElementsAre(R"({"value":1,"id":4})"));

    Ask(reader, {{"op", "listen"}, {"id", 5}, {"listener", 1}, {"path", counter}});
    EXPECT_EQ(Ask(reader, read(6)).at(0).at("value"), 1);
    Sql elsewhere(config.database);
    // Writes through a store of its own, past the running backend, which has to notice the change
    // at its next tick. The listener must then send 7 and not the 1 that was read a moment ago.
    Store(elsewhere, clock).Set(counter, 7);
    reader.peer->frames.clear();
    backend->Tick();
    executor.Drain();
    EXPECT_THAT(reader.peer->frames, testing::ElementsAre(R"({"value":7,"listener":1})"));
}

}  // namespace
}  // namespace koz::server
