/*
 * Feeds text frames to the room server over in-memory connections and checks what comes back,
 * after two tests of the frame decoder by itself. A connection here is a recording peer, which
 * keeps the frames sent to it, and a channel, which takes the frames that a client would send.
 * Handing over a frame may only queue work, so tests drain the executor before they look at the
 * peer, or hold the drain back to catch the server halfway. One table of well-formed requests
 * feeds the type checks and the random mutations, and its first entry gives other tests a room to
 * be in.
 */
#include <gmock/gmock.h>

#include <random>

#include "server/frame.h"
#include "server/web_fixture.h"

namespace koz::server {
namespace {

namespace json = boost::json;

// The place of the first entry matters: tests send kSoundFrames[0] to get into the room "table",
// which the first sender creates and later ones join. The type test walks the whole list and the
// mutation test draws from it, so a request added here is covered by both, provided that the map
// below has its fields.
const std::vector<std::string> kSoundFrames = {
    R"({"op":"join_or_create","room":"table","lobby":"ihale","scene":"IhaleOnline","max_players":4,"open":true,)"
    R"("player_ttl":300,"empty_ttl":200,"properties":{"H":-1},"lobby_keys":["H"],"nickname":"a","player":{}})",
    R"({"op":"room_set","set":{"H":0,"st":1.5e3,"X0":"\u00e7","T":null},"expect":{"T":null}})",
    R"({"op":"player_set","set":{"R":1},"expect":{"R":null}})",
    R"({"op":"call","name":"Chat","arguments":["selam",false],"to":1})",
    R"({"op":"settings","open":true,"visible":false,"empty_ttl":30000})",
    R"({"op":"join_lobby","lobby":"ihale"})",
    R"({"op":"join_random","lobby":"ihale","nickname":"a","player":{"R":0}})",
    R"({"op":"join","room":"table","nickname":"a","player":{"R":0}})",
    R"({"op":"rejoin","room":"table"})",
    R"({"op":"ping","sent":12})",
    R"({"op":"leave"})",
};

// The kind of value that each field of a request takes.
const std::map<std::string, json::kind, std::less<>> kFieldKinds = {
    {"room", json::kind::string},       {"lobby", json::kind::string},     {"scene", json::kind::string},
    {"nickname", json::kind::string},   {"name", json::kind::string},      {"user", json::kind::string},
    {"token", json::kind::string},      {"version", json::kind::string},   {"max_players", json::kind::int64},
    {"player_ttl", json::kind::int64},  {"empty_ttl", json::kind::int64},  {"to", json::kind::int64},
    {"sent", json::kind::int64},        {"open", json::kind::bool_},       {"visible", json::kind::bool_},
    {"properties", json::kind::object}, {"player", json::kind::object},    {"set", json::kind::object},
    {"expect", json::kind::object},     {"lobby_keys", json::kind::array}, {"arguments", json::kind::array},
};

class RoomFrames : public WebFixture {
protected:
    // The test keeps its own hold on the peer, so what was sent can still be read after the
    // channel has been reset.
    struct Client {
        std::shared_ptr<RecordingPeer> peer = std::make_shared<RecordingPeer>();
        std::unique_ptr<Channel> channel{};
    };

    // Makes the account through the web interface and puts its user id and token in the first
    // frame of a room connection. It registers the address on each call, so a test that connects
    // several times as one player keeps the returned text and sends that again.
    std::string Hello(const std::string& name) {
        const json::object session =
            Post("/accounts/create", {{"email", name + "@koz.example"}, {"password", "long enough"}});
        return serialize(json::object{{"op", "hello"},
                                      {"user", session.at("user_id")},
                                      {"token", session.at("token")},
                                      {"version", "1"}});
    }

    // Drains after each frame, so that the work of one, such as checking the session of a hello,
    // is done before the next arrives. It goes on sending when the peer has been closed, so
    // callers look at `closed` themselves. With no frames it gives a connection that has said
    // nothing yet.
    Client Open(const std::vector<std::string>& frames, std::string_view path = "/rooms") {
        Client client;
        client.channel = backend->Open(path, client.peer);
        for (const std::string& frame : frames) {
            client.channel->OnFrame(frame);
            executor.Drain();
        }
        return client;
    }
};

TEST(FrameDecoder, AcceptsOnlyAnObjectWithinTheLimits) {
    // The object itself is the first level, so depth 3 gives {"a":[[]]}: two arrays inside one
    // object. That puts the accepted text exactly on the limit and a refused one just a level past
    // it.
    const auto nested = [](std::size_t depth) {
        return R"({"a":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(DecodeFrame(nested(kMaxFrameNesting)));
    // This number is 2^53 + 1, which a double cannot hold, so it comes back unchanged only if
    // integers are not read by way of a double.
    EXPECT_EQ(IntegerField(*DecodeFrame(R"({"a":9007199254740993})"), "a"), 9007199254740993);
    // In order: no value, a list at the top, two objects in one frame, a number too large for a
    // double deep inside, a byte that is not UTF-8, nesting one level too deep and far too deep,
    // and a text that passes the size limit by the 8 bytes around it.
    const std::vector<std::string> refused = {"",
                                              "[]",
                                              "{}{}",
                                              R"({"a":[{"b":-1e999}]})",
                                              "{\"a\":\"\xff\"}",
                                              nested(kMaxFrameNesting + 1),
                                              nested(100'000),
                                              R"({"a":")" + std::string(kMaxFrameBytes, 'x') + R"("})"};
    for (const std::string& text : refused) EXPECT_FALSE(DecodeFrame(text)) << text.substr(0, 20);
}

TEST(FrameDecoder, ReplacesHalfOfACharacter) {
    // The raw string leaves the escapes for the decoder to read. It holds a first half followed by
    // a full stop, a second half alone, a proper pair, an escaped backslash that merely looks like
    // a half, and a first half at the very end of the text.
    const auto frame = DecodeFrame(R"({"a":"\ud83d. \ude00 \ud83d\ude00 \\ud83d \ud83d"})");
    ASSERT_TRUE(frame);
    EXPECT_EQ(TextField(*frame, "a"), "\uFFFD. \uFFFD \U0001F600 \\ud83d \uFFFD");
}

TEST_F(RoomFrames, AMalformedFrameEndsOnlyItsOwnConnection) {
    const std::string hello = Hello("mallory");
    const std::string& join = kSoundFrames[0];
    // The bystander sits in "table", the room that the last conversation joins before its bad
    // frame, so this covers a fault from within the same room too.
    const Client bystander = Open({Hello("ayse"), join});
    // The last frame of each conversation is the one at fault, and what comes before it must be
    // accepted. The first two are sound or nearly so in themselves but come before a hello, and
    // the third says hello twice.
    const std::vector<std::vector<std::string>> conversations = {
        {join},
        {R"({"op":"ping"})"},
        {hello, hello},
        {hello, "not json"},
        {hello, R"({"op":"explode"})"},
        {hello, R"({"op":"join","room":7})"},
        {hello, R"({"op":"rejoin","room":")" + std::string(1000, 'x') + R"("})"},
        {hello, join, R"({"op":"room_set","set":[]})"},
    };
    for (const auto& frames : conversations) {
        const Client client = Open(frames);
        EXPECT_TRUE(client.peer->closed) << frames.back();
        EXPECT_THAT(client.peer->frames.back(), testing::HasSubstr("malformed"));
    }
    EXPECT_FALSE(bystander.peer->closed);
}

TEST_F(RoomFrames, AFieldOfTheWrongTypeEndsTheConnection) {
    const json::value values[] = {nullptr, true, 7, 1.5, "text", json::array{2}, json::object{{"a", 1}}};
    // These requests make sense only inside a room, so the conversation joins one before it sends
    // them.
    const std::vector<std::string_view> made_inside = {"room_set", "player_set", "call", "settings"};
    config.requests_per_minute = 1000;  // For the new accounts.
    // The host stays in "table" throughout, so that the name belongs to a room that is there, and
    // its own connection must outlive all the bad ones.
    const Client host = Open({Hello("host"), kSoundFrames[0]});
    std::vector<json::object> requests = {*DecodeFrame(Hello("greeter"))};
    // A hello may carry this field too, and adding it here gets its type checked along with the
    // others.
    requests[0]["sent"] = 1;
    for (const std::string& frame : kSoundFrames) requests.push_back(*DecodeFrame(frame));

    int players = 0;
    // A player of its own each time, and a room of its own to be inside, as the place of one who was sent
    // away is kept. A room that is named is the own new one or one that is there already.
    const auto conversation = [&](json::object request, bool existing_room) {
        if (request.at("op") == "hello") return std::vector<std::string>{serialize(request)};
        const std::string player = "p" + std::to_string(++players);
        // A room of the wrong type is the very thing under test then, so it must not be replaced
        // by a good name.
        if (request.contains("room") && request.at("room").is_string())
            request["room"] = existing_room ? "table" : player;
        std::vector<std::string> frames = {Hello(player), serialize(request)};
        if (std::ranges::count(made_inside, request.at("op").as_string())) {
            json::object join = *DecodeFrame(kSoundFrames[0]);
            join["room"] = player;
            // Between the hello and the request, as the join needs the one and the request needs
            // the join.
            frames.insert(frames.begin() + 1, serialize(join));
        }
        return frames;
    };
    for (const json::object& sound : requests) {
        // The unchanged request has to pass first, or a refusal below could come from something
        // other than the changed field. Joining a room that does not exist may fail here, as long
        // as the connection stays open.
        EXPECT_FALSE(Open(conversation(sound, false)).peer->closed) << sound;
        for (const auto& field : sound) {
            for (const json::value& value : values) {
                // A field missing from the map makes `at` throw, so a new field cannot go
                // unchecked. For the ping, whose one other field is an integer, six of the seven
                // values remain, and six connections are made.
                if (field.key() == "op" || value.kind() == kFieldKinds.at(field.key())) continue;
                json::object request = sound;
                request[field.key()] = value;
                for (const bool existing_room : {false, true}) {
                    if (existing_room && !sound.contains("room")) continue;
                    const Client client = Open(conversation(request, existing_room));
                    const char* where = existing_room ? " into a room that is there" : "";
                    EXPECT_TRUE(client.peer->closed) << request << where;
                    EXPECT_THAT(client.peer->frames, testing::Contains(testing::HasSubstr(R"("malformed")")))
                        << request << where;
                }
            }
        }
    }
    EXPECT_FALSE(host.peer->closed);
}

TEST_F(RoomFrames, ACallGoesToTheOneMemberNamedOrFailsAloud) {
    const Client ayse = Open({Hello("ayse"), kSoundFrames[0]});
    const Client bora = Open({Hello("bora"), kSoundFrames[0]});
    // The text is put in just before the closing brace, so it brings its own comma, and an empty
    // one leaves the field out.
    const auto call = [](std::string_view to) {
        return R"({"op":"call","name":"Chat","arguments":["selam"])" + std::string(to) + "}";
    };
    // Members are numbered as they join: ayse is 1 and bora 2. Without `to` both hear the call,
    // the sender included; -1, 0 and 3 name nobody, and the caller is told so.
    const struct {
        std::string to;
        int heard_by_ayse, heard_by_bora;
        bool failed;
    } cases[] = {
        {R"(,"to":2)", 0, 1, false}, {R"(,"to":1)", 1, 0, false}, {"", 1, 1, false},
        {R"(,"to":-1)", 0, 0, true}, {R"(,"to":0)", 0, 0, true},  {R"(,"to":3)", 0, 0, true},
    };
    for (const auto& [to, heard_by_ayse, heard_by_bora, failed] : cases) {
        ayse.peer->frames.clear();
        bora.peer->frames.clear();
        ayse.channel->OnFrame(call(to));
        executor.Drain();
        const auto heard = [](const Client& client) {
            return std::ranges::count_if(client.peer->frames, [](const std::string& frame) {
                return frame.starts_with(R"({"op":"call")");
            });
        };
        EXPECT_EQ(heard(ayse), heard_by_ayse) << to;
        EXPECT_EQ(heard(bora), heard_by_bora) << to;
        // A failure must be the sole frame that ayse gets. The size is tested first because she
        // gets none at all when the call goes to bora alone.
        EXPECT_EQ(ayse.peer->frames.size() == 1 && ayse.peer->frames[0].starts_with(R"({"op":"call_failed")"),
                  failed)
            << to;
    }
    EXPECT_FALSE(ayse.peer->closed || bora.peer->closed);
}

// One connection must not take all of the server's rooms.
TEST_F(RoomFrames, AConnectionCreatesTenRoomsAtOnceAndThenOneASecond) {
    const Client ayse = Open({Hello("ayse")});
    // Takes a new name each time, so that a refusal cannot come from a room that exists already,
    // and leaves at once, so that the next create does not come from inside a room. The frames are
    // cleared first to make the answer to the create the one at index 0.
    const auto create = [&](int room) {
        json::object request = *DecodeFrame(kSoundFrames[0]);
        request["op"] = "create";
        request["room"] = "r" + std::to_string(room);
        ayse.peer->frames.clear();
        ayse.channel->OnFrame(serialize(request));
        ayse.channel->OnFrame(R"({"op":"leave"})");
        executor.Drain();
        return std::string(DecodeFrame(ayse.peer->frames.at(0))->at("op").as_string());
    };
    for (int room = 0; room < 10; ++room) EXPECT_EQ(create(room), "joined") << room;
    EXPECT_EQ(create(10), "join_failed");
    // The clock stood still for the first eleven attempts. One second gives back one creation,
    // which r11 uses up, so r12 is refused again.
    clock.Advance(kSecond);
    EXPECT_EQ(create(11), "joined");
    EXPECT_EQ(create(12), "join_failed");
    EXPECT_FALSE(ayse.peer->closed);
}

// A match writes the same keys for hours: a table holds what is in it now, not all that was ever written.
TEST_F(RoomFrames, PropertiesWrittenOverAndOverStayWithinTheirBounds) {
    const Client ayse = Open({Hello("ayse"), kSoundFrames[0]});
    const json::object set{{"set", {{"C", json::string(1000, 'x')}}}, {"expect", json::object()}};
    for (const char* table : {"room_set", "player_set"}) {
        json::object write = set;
        write["op"] = table;
        // Forty writes of 1000 characters to one key come to 40,000 written for each table, while
        // just the last 1000 are still held.
        for (int time = 0; time < 40; ++time) ayse.channel->OnFrame(serialize(write));
    }
    executor.Drain();
    EXPECT_THAT(ayse.peer->frames, testing::Not(testing::Contains(testing::HasSubstr("refused"))));
    EXPECT_FALSE(ayse.peer->closed);
}

TEST_F(RoomFrames, APlayerCannotWriteOrCallInAnothersName) {
    const Client ayse = Open({Hello("ayse"), kSoundFrames[0]});
    // Mallory joins second and is number 2. Both frames claim the number 1, and the server is to
    // pass them on under the sender's real number.
    const Client mallory = Open({Hello("mallory"), kSoundFrames[0],
                                 R"({"op":"player_set","number":1,"set":{"R":3},"expect":{}})",
                                 R"({"op":"call","from":1,"name":"KickUser","arguments":[]})"});
    const auto& heard = ayse.peer->frames;
    // The write and the call are the last two frames that ayse hears, in the order they were sent.
    EXPECT_EQ(IntegerField(*DecodeFrame(heard[heard.size() - 2]), "number"), 2);
    EXPECT_EQ(IntegerField(*DecodeFrame(heard.back()), "from"), 2);
}

TEST_F(RoomFrames, AConnectionMayEndWhileItsSessionIsChecked) {
    const std::string hello = Hello("ayse");
    Client client = Open({});
    client.channel->OnFrame(hello);
    // Nothing has been drained since the hello, so the check is still under way when the channel
    // goes. The drain then runs what is left of it, which must neither touch the lost channel nor
    // send a frame.
    client.channel.reset();
    executor.Drain();
    EXPECT_THAT(client.peer->frames, testing::IsEmpty());
}

TEST_F(RoomFrames, ASessionThatCannotBeCheckedIsNotTakenForEnded) {
    config.database.clear();
    const std::string hello = Hello("ayse");
    const json::object session = *DecodeFrame(hello);
    const json::value read = {{"op", "read"},
                              {"path", "userlist/" + std::string(*TextField(session, "user"))}};
    const std::string request =
        serialize(json::object{{"token", session.at("token")}, {"requests", json::array(1, read)}});

    Sql sql(DatabaseLocation(config));
    // With the table renamed the lookup itself fails, which differs from a lookup that finds no
    // session. The client must not take this for a sign-out and throw its token away.
    sql.Execute("ALTER TABLE sessions RENAME TO away");
    EXPECT_THAT(Open({hello}).peer->frames, testing::ElementsAre(testing::HasSubstr("unavailable")));
    const Client reader = Open({request}, "/db");
    // The store's connection closes without a word, where the rooms answer "unavailable" first.
    EXPECT_TRUE(reader.peer->closed);
    EXPECT_THAT(reader.peer->frames, testing::IsEmpty());

    sql.Execute("ALTER TABLE away RENAME TO sessions");
    // The same token works again once the table is back, so the failed lookups have not ended the
    // session.
    EXPECT_THAT(Open({hello}).peer->frames, testing::ElementsAre(testing::HasSubstr("welcome")));
    EXPECT_THAT(Open({request}, "/db").peer->frames, testing::ElementsAre(testing::HasSubstr("children")));
    executor.Drain();
}

// Makes one random change to a frame, which must not be empty, as the position is drawn modulo its
// length. The result may be broken JSON or sound JSON with an odd value, and an erase of 0 bytes
// changes nothing.
std::string Mutate(std::string frame, std::mt19937& random) {
    const std::vector<std::string> pieces = {
        "null",    "[", "{}", "\"", "-", "1e999", "18446744073709551615", "-9223372036854775808",
        "\\ud800", ","};
    const std::string& piece = pieces[random() % pieces.size()];
    const std::size_t at = random() % frame.size();
    switch (random() % 4) {
        case 0: frame[at] = static_cast<char>(random()); return frame;
        case 1: return frame.erase(at, random() % 8);
        case 2: return frame.insert(at, piece);
        default:  // One value for another keeps the frame JSON, and so gets past the decoder.
            const std::size_t value = frame.find(':', at);
            if (value == frame.npos) return frame;
            // In {"op":"ping","sent":12} from position 8, the next colon is at 19 and the closing
            // brace at 22, so the two digits at 20 and 21 make way for the piece.
            return frame.replace(value + 1, frame.find_first_of(",}", value) - value - 1, piece);
    }
}

TEST_F(RoomFrames, SurviveMutatedFramesInAnyOrder) {
    const std::vector<std::string> hellos = {Hello("a"), Hello("b"), Hello("c")};
    std::vector<Client> clients(6);
    // The seed is fixed, so a failing run can be repeated frame by frame.
    std::mt19937 random(1);
    int room_changes = 0;
    for (int round = 0; round < 30'000; ++round) {
        Client& client = clients[random() % clients.size()];
        // Six connections share three accounts, so one player may be on several at once. Each is
        // opened when it is first drawn, and again after a bad frame has closed it.
        if (!client.channel || client.peer->closed) client = Open({hellos[random() % hellos.size()]});
        const std::string& frame = kSoundFrames[random() % kSoundFrames.size()];
        client.channel->OnFrame(random() % 3 ? frame : Mutate(frame, random));
        clock.Advance(Backend::kTickInterval);
        backend->Tick();
        // Takes the frames out as it reads them, so none is counted twice. What other clients were
        // sent waits in their peers until they are drawn.
        for (const std::string& sent : std::exchange(client.peer->frames, {})) {
            ASSERT_TRUE(DecodeFrame(sent)) << sent;
            room_changes += sent.starts_with(R"({"op":"room_set")");
        }
    }
    // Without this the test could pass while nearly all frames were turned away before they
    // reached a room.
    EXPECT_GT(room_changes, 100) << "the run must reach the rooms";
}

}  // namespace
}  // namespace koz::server
