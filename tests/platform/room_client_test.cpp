/*
 * Plays several room clients against one in-process server in simulated time and compares what
 * each of them hears, line by line and in order. A player turns the client's events into short
 * texts in a log. A test issues operations, lets time pass with Run, which steps the server and
 * then all players, and takes the log with Heard. Since answers come only in those steps,
 * operations issued between two runs are all under way together, which is how the tests build
 * their races.
 */
#include "platform/room_client.h"

#include <gmock/gmock.h>

#include <QJsonDocument>
#include <list>

#include "loopback/loopback_network.h"

namespace koz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60;
// A default QJsonValue is null. Written to a property it removes the key, and as an expected value
// it matches a key that is not there.
const QJsonValue kAbsent;

// A JSON object keeps its keys sorted, so the text does not depend on the order in which a test
// writes them: S1, st, sp comes out as S1, sp, st.
QString Text(const Properties& table) { return QJsonDocument(table).toJson(QJsonDocument::Compact); }

// A client that writes down what it is told.
struct Player : QObject {
    // The members are built in the order of their declaration: the client takes the network by
    // reference, so the network must stand before it.
    Player(LoopbackServer& server, const QString& name, int seed)
        : session(server.NewSession(name)), network(server, seed), rooms(network, LoopbackServer::Url()) {
        rooms.SetNickname(name);
        Note(rooms.Connected, [] { return "connected"; });
        Note(rooms.ReadyForMatchmaking, [] { return "ready"; });
        // A cause after which reconnecting cannot help is marked final.
        Note(rooms.Disconnected,
             [](DisconnectCause cause) { return NameOf(cause) + (IsNetworkCause(cause) ? "" : " final"); });
        Note(rooms.CreatedRoom, [] { return "created"; });
        Note(rooms.EnteringRoom, [] { return "entering"; });
        Note(rooms.SceneRequested, [](const QString& scene) { return "scene " + scene; });
        Note(rooms.JoinedRoom, [] { return "joined"; });
        Note(rooms.LeftRoom, [] { return "left"; });
        Note(rooms.CreateFailed, [](int code, const QString&) { return QString("create %1").arg(code); });
        Note(rooms.JoinFailed, [](int code, const QString&) { return QString("join %1").arg(code); });
        Note(rooms.RandomJoinFailed, [](int code, const QString&) { return QString("random %1").arg(code); });
        Note(rooms.PlayerEntered, [](const RoomPlayer& player) { return player.nickname + " entered"; });
        Note(rooms.PlayerLeft, [](const RoomPlayer& player) {
            return player.nickname + (player.inactive ? " inactive" : " gone");
        });
        Note(rooms.RoomPropertiesChanged, Text);
        Note(rooms.PlayerPropertiesChanged, [](const RoomPlayer& player, const Properties& changes) {
            return player.nickname + Text(changes);
        });
        Note(rooms.CallReceived,
             [](const RemoteCall& call) { return call.sender.nickname + " " + call.name; });
        Note(rooms.OperationRefused, [](const OperationResponse& refusal) {
            return QString("%1 %2 %3").arg(refusal.operation).arg(refusal.code).arg(refusal.message);
        });
        rooms.RoomListUpdated.Listen(this, [this](const auto& listed) { list = listed; });
    }

    // Listens with a copy of the describing function, which may take the event's arguments or, for
    // an event without any, nothing. Its result may be a literal or a QString, as both convert to
    // the text that is logged.
    template <class... Args>
    void Note(Event<Args...>& event, auto describe) {
        event.Listen(this, [=, this](const Args&... args) {
            log.push_back(QString(describe(args...)).toStdString());
        });
    }
    // Empties the log as it returns it, so each check covers only what was heard since the one
    // before.
    Log Heard() { return std::exchange(log, {}); }

    LoopbackServer::Session session;
    LoopbackNetwork network;
    RoomClient rooms;
    Log log;
    std::vector<RoomInfo> list;
};

class Rooms : public testing::Test {
protected:
    explicit Rooms(server::Config config = LoopbackServer::DefaultConfig()) : server(std::move(config)) {}

    // Steps every player, not only the one a test is looking at, so others can hear things during
    // somebody's Connect. The count starts at zero, so Run(kFrame) is exactly one frame.
    void Run(double seconds = 0.3) {
        for (double time = 0; time < seconds; time += kFrame) {
            server.Step(kFrame);
            for (Player& player : players) player.rooms.Step(kFrame);
        }
    }

    // Each player gets a seed of his own, 1 for the first and 2 for the second, the same in every
    // run.
    Player& Add(const QString& name) { return players.emplace_back(server, name, players.size() + 1); }

    // Leaves "connected" and "ready" in the log when it succeeds; a test that does not want them
    // calls Settle or takes the log first.
    Player& Connect(const QString& name, const QString& version = "1") {
        Player& player = Add(name);
        player.rooms.Connect({player.session.user_id, player.session.token, version});
        Run();
        return player;
    }

    // Connects the player and puts him in the room "table".
    Player& Seat(const QString& name) {
        Player& player = Connect(name);
        // The first player seated creates the room with the options of that moment and the later
        // ones join it, so a test must change the options before its first Seat.
        player.rooms.JoinOrCreateRoom("table", options);
        Settle();
        return player;
    }

    // Clears the logs of all players, so after several Seats nobody's log holds the arrival of the
    // others.
    void Settle() {
        Run();
        for (Player& player : players) player.log.clear();
    }

    RoomOptions options{.lobby = "ihale", .player_ttl_ms = 30000};
    LoopbackServer server;
    // A list keeps its elements in place, so the references that tests hold stay valid as players
    // are added. It comes after the server so that the players, whose networks are built on it,
    // are destroyed first.
    std::list<Player> players;
};

TEST_F(Rooms, AUserIdNeedsItsOwnSession) {
    Player& ayse = Connect("ayse");
    EXPECT_THAT(ayse.Heard(), ElementsAre("connected", "ready"));
    EXPECT_EQ(ayse.rooms.Region(), "eu");

    Player& thief = Add("thief");
    // A token is good only for the user it was issued to: the thief's own one fails for the id of
    // ayse just as a guessed or an empty one does.
    for (const QString& token : {thief.session.token, QString("guessed"), QString()}) {
        thief.rooms.Connect({ayse.session.user_id, token, "1"});
        Run(1);
        EXPECT_THAT(thief.Heard(), ElementsAre("AuthenticationFailed final"));
    }
}

TEST_F(Rooms, RacingWritersHaveOneWinnerAndOneOrder) {
    // Step 0 expects the value step - 1, so the room must start with -1 for the chain of writes to
    // begin.
    options.properties = {{"H", -1}};
    for (const char* name : {"a", "b", "c", "d"}) Seat(name).network.SetDelay(0, 0.1);
    constexpr int kSteps = 30;
    for (int step = 0; step < kSteps; ++step) {
        // All four write the same step from the same expected value. The random delays decide
        // whose write arrives first; it changes H, and the other three no longer match.
        for (Player& player : players) {
            player.rooms.CallAll("here", {step});
            player.rooms.SetRoomProperties({{"H", step}, {"by", player.rooms.LocalPlayer().nickname}},
                                           {{"H", step - 1}});
        }
        Run();
    }

    std::size_t refusals = 0;
    for (Player& player : players) {
        // A refusal is heard only by the writer it concerns. Without these lines all logs must be
        // equal, which proves that calls and changes reached everybody in one order.
        refusals +=
            std::erase_if(player.log, [](const std::string& line) { return line.starts_with("252 -2 "); });
        EXPECT_EQ(player.log, players.front().log);
        EXPECT_EQ(player.rooms.CurrentRoom().properties, players.front().rooms.CurrentRoom().properties);
    }
    // Each step leaves four calls and one change, so 30 steps make 150 lines, and three refused
    // writers make 90 refusals.
    EXPECT_EQ(players.front().log.size(), kSteps * 5U);
    EXPECT_EQ(refusals, kSteps * 3U);
}

TEST_F(Rooms, AWriteIsWholeAndShowsOnlyWithItsEvent) {
    options.properties = {{"S1", kAbsent}, {"st", 2.0}, {"sp", 0}};
    Player& ayse = Seat("ayse");
    // Passes, as S1 is absent and the expected 2 equals the stored 2.0. It sets S1 and removes st
    // in one change.
    ayse.rooms.SetRoomProperties({{"S1", "ayse"}, {"st", kAbsent}, {"sp", 0}}, {{"S1", kAbsent}, {"st", 2}});
    // Arrives when S1 is already "ayse", so it is refused whole and U1 is not written either.
    ayse.rooms.SetRoomProperties({{"S1", "can"}, {"U1", "Can"}}, {{"S1", kAbsent}});
    ayse.rooms.SetRoomProperties({{"S2", kAbsent}}, {{"S2", "can"}});
    // The array makes the write invalid, and the good value beside it is dropped too: sp is still
    // 0 at the end. The next write fails the same way over its 20000 characters.
    ayse.rooms.SetRoomProperties({{"sp", 1}, {"list", QJsonArray{1}}});
    ayse.rooms.SetRoomProperties({{"sp", 1}, {"C", QString(20000, 'x')}});
    // Nothing has been stepped yet, so even the writer's own copy must still show the values from
    // before the first write.
    EXPECT_EQ(ayse.rooms.CurrentRoom().properties, (Properties{{"st", 2}, {"sp", 0}}));

    Run();
    EXPECT_THAT(ayse.Heard(),
                ElementsAre(R"({"S1":"ayse","sp":0,"st":null})",
                            "252 -2 CAS update failed on server: property 'S1' has value='ayse'",
                            "252 -2 CAS update failed on server: property 'S2' has value=''",
                            "252 -2 Invalid property", "252 -2 Too many or too large properties"));
    EXPECT_EQ(ayse.rooms.CurrentRoom().properties, (Properties{{"S1", "ayse"}, {"sp", 0}}));
}

TEST_F(Rooms, PlayerPropertiesTravelWithThePlayer) {
    Player& ayse = Seat("ayse");
    Player& can = Connect("can");
    // Outside a room there is no server copy to ask, so the client compares expected values with
    // its own table and answers at once. With seat at -1, expecting 0 or an absent seat fails,
    // while expecting an absent IMG succeeds.
    can.rooms.SetPlayerProperties({{"seat", -1}, {"IMG", kAbsent}});
    EXPECT_FALSE(can.rooms.SetPlayerProperties({{"seat", 1}}, {{"seat", 0}}));
    EXPECT_FALSE(can.rooms.SetPlayerProperties({{"seat", 1}}, {{"seat", kAbsent}}));
    EXPECT_TRUE(can.rooms.SetPlayerProperties({{"seat", -1}}, {{"IMG", kAbsent}}));
    EXPECT_FALSE(can.rooms.SetOpen(false));
    can.rooms.JoinRoom("table");
    // Written while the join is under way, this must still reach the room. The value does not fit
    // in 32 bits, so it also shows that large whole numbers arrive unchanged.
    can.rooms.SetPlayerProperties({{"C", 5'000'000'000LL}});
    Settle();
    can.rooms.SetPlayerProperties({{"seat", 2}}, {{"seat", -1}});
    // Both writes expect -1, but the first has made the seat 2 by the time the second is judged,
    // so ayse hears a single change.
    can.rooms.SetPlayerProperties({{"seat", 3}}, {{"seat", -1}});
    Run();
    EXPECT_THAT(ayse.Heard(), ElementsAre(R"(can{"seat":2})"));
    const Properties seated{{"seat", 2}, {"C", 5'000'000'000LL}};
    EXPECT_EQ(ayse.rooms.CurrentRoom().FindUser(can.session.user_id)->properties, seated);
    EXPECT_EQ(can.rooms.LocalPlayer().properties, seated);

    Settle();
    // Writes sent just before leaving are still handled before the leave: ayse hears C change and
    // then can go. The second write expects seat 9 where it is 2 and fails, and its refusal is not
    // announced to a player who has left.
    can.rooms.SetPlayerProperties({{"C", 7}});
    can.rooms.SetPlayerProperties({{"seat", 4}}, {{"seat", 9}});
    can.rooms.LeaveRoom();
    Run();
    EXPECT_THAT(can.Heard(), ElementsAre("left", "ready"));
    EXPECT_THAT(ayse.Heard(), ElementsAre(R"(can{"C":7})", "can gone"));
    EXPECT_EQ(can.rooms.LocalPlayer().properties, (Properties{{"seat", 2}, {"C", 7}}));
}

TEST_F(Rooms, ANicknameCutInsideAnEmojiStillEnters) {
    Player& ayse = Connect("ayse");
    // The emoji takes two UTF-16 units. Cutting one off and adding a dot leaves half a pair in the
    // middle, which is not valid Unicode, and the name must still not keep the player out.
    ayse.rooms.SetNickname(QString("Ayşe\U0001F600").chopped(1) + ".");
    ayse.rooms.CreateRoom("table", options);
    Run();
    EXPECT_TRUE(ayse.rooms.InRoom());
}

TEST_F(Rooms, ACallReachesItsTargetWithItsSender) {
    Player &ayse = Seat("ayse"), &can = Seat("can"), &efe = Seat("efe");
    ayse.rooms.CallPlayer(can.rooms.LocalPlayer().number, "Kick", {1});
    // Nobody in the room has the number 99, so this call must reach no one and must not disturb
    // the one after it.
    ayse.rooms.CallPlayer(99, "Nobody", {});
    ayse.rooms.CallAll("Chat", {"selam", false});
    Run();
    EXPECT_THAT(ayse.Heard(), ElementsAre("ayse Chat"));
    EXPECT_THAT(can.Heard(), ElementsAre("ayse Kick", "ayse Chat"));
    EXPECT_THAT(efe.Heard(), ElementsAre("ayse Chat"));
}

TEST_F(Rooms, EachRefusedEntryHasItsCode) {
    options.max_players = 2;
    Player &ayse = Seat("ayse"), &can = Seat("can"), &efe = Connect("efe"), &twin = Connect("ayse");
    Player& newer = Connect("newer", "2");
    // The operation is sent while the arguments are evaluated, before the log is cleared. That
    // loses nothing, since the answer comes only in the Run. The first line heard is the outcome;
    // a call that returned false was not sent.
    const auto outcome = [this](Player& player, bool sent) {
        player.log.clear();
        Run();
        return sent ? player.Heard().at(0) : "not sent";
    };
    EXPECT_EQ(outcome(efe, efe.rooms.JoinRoom("table")), "join 32765");
    // The room is full for twin as well, but he has the same user as ayse inside, and that must
    // give a code of its own.
    EXPECT_EQ(outcome(twin, twin.rooms.JoinRoom("table")), "join 32746");
    EXPECT_EQ(outcome(efe, efe.rooms.CreateRoom("table", options)), "create 3");
    EXPECT_EQ(outcome(efe, efe.rooms.CreateRoom("huge", {.max_players = 1000})), "create 6");
    // Players of another version do not meet: the answer is the same "join 1" that a room gives
    // when it no longer exists.
    EXPECT_EQ(outcome(newer, newer.rooms.JoinRoom("table")), "join 1");
    EXPECT_EQ(outcome(ayse, ayse.rooms.JoinRoom("table")), "not sent");

    // Frees a place, so that the next refusal comes from the closed room and not from a full one.
    can.rooms.LeaveRoom();
    ayse.rooms.SetOpen(false);
    // The flag changes in the caller's copy at once, before any Run, unlike a room property, which
    // waits for its event.
    EXPECT_FALSE(ayse.rooms.CurrentRoom().open);
    efe.rooms.JoinLobby("ihale");
    Run();
    EXPECT_EQ(outcome(efe, efe.rooms.JoinRoom("table")), "join 32764");
    ayse.rooms.SetOpen(true);
    ayse.rooms.SetVisible(false);
    Run();
    // The room is open again and has a free place, so only its being hidden keeps it from the
    // random join. The failure leaves efe in the lobby; the success below takes him out of it.
    EXPECT_EQ(outcome(efe, efe.rooms.JoinRandomRoom()), "random 2");
    EXPECT_TRUE(efe.rooms.InLobby());
    ayse.rooms.SetVisible(true);
    Run();
    EXPECT_EQ(outcome(efe, efe.rooms.JoinRandomRoom()), "entering");
    EXPECT_FALSE(efe.rooms.InLobby());
}

TEST_F(Rooms, ALobbyListsItsVisibleRoomsWithTheirPublishedKeys) {
    options.properties = {{"P", 1600}, {"C", "the deck"}};
    // Only these keys appear in the lobby. S1 has no value yet, so the first list shows P alone,
    // and C is not shown at all.
    options.lobby_keys = {"P", "S1"};
    Player &ayse = Seat("ayse"), &browser = Connect("browser"), &elsewhere = Connect("elsewhere");
    browser.rooms.JoinLobby("ihale");
    elsewhere.rooms.JoinLobby("esli");
    Run();
    ASSERT_EQ(browser.list.size(), 1U);
    EXPECT_EQ(browser.list[0].properties, (Properties{{"P", 1600}}));
    EXPECT_TRUE(elsewhere.list.empty());

    Seat("can").rooms.SetRoomProperties({{"S1", "can"}});
    // Changes reach the lobby more slowly than players in the room, so the test waits longer than
    // the usual 0.3 seconds before it looks.
    Run(1.3);
    EXPECT_EQ(browser.list[0].player_count, 2);
    EXPECT_EQ(browser.list[0].properties["S1"], "can");

    ayse.rooms.SetVisible(false);
    Run(1.3);
    ASSERT_EQ(browser.list.size(), 1U);
    // A room that is hidden arrives as an entry marked as removed, not as a missing one, so a
    // listener must take it off its own list.
    EXPECT_TRUE(browser.list[0].removed);

    ayse.rooms.SetVisible(true);
    ayse.rooms.LeaveRoom();
    Run(1.3);
    ASSERT_EQ(browser.list.size(), 1U);
    EXPECT_FALSE(browser.list[0].removed);
    // Leaving gives up the place at once, without the 30 seconds that a lost player has, so only
    // can is counted.
    EXPECT_EQ(browser.list[0].player_count, 1);
}

TEST_F(Rooms, AListThatArrivesDuringAJoinWaitsUntilTheJoinHasFailed) {
    options.max_players = 1;
    Seat("ayse");
    Player& browser = Connect("browser");
    browser.rooms.JoinLobby("ihale");
    Run(1.5);
    std::vector<RoomState> announced_in;
    browser.rooms.RoomListUpdated.Listen(&browser,
                                         [&](const auto&) { announced_in.push_back(browser.rooms.State()); });
    // One second each way keeps the join under way while the next line creates a second room and
    // so changes the list that the browser is sent.
    browser.network.SetDelay(1, 1);
    browser.rooms.JoinRoom("table");
    Connect("can").rooms.CreateRoom("second", options);
    Run(3);
    EXPECT_THAT(browser.Heard(), testing::Contains("join 32765"));
    EXPECT_THAT(announced_in, testing::Each(RoomState::Ready));
    // Each also holds for an empty list, so this line makes sure that a list was announced at all.
    EXPECT_FALSE(announced_in.empty());
}

TEST_F(Rooms, EventsWaitForTheSceneWhileTheConnectionLives) {
    options.scene = "IhaleOnline";
    Player &ayse = Connect("ayse"), &can = Connect("can");
    Settle();
    ayse.rooms.CreateRoom("table", options);
    Run();
    EXPECT_THAT(ayse.Heard(), ElementsAre("created", "entering", "scene IhaleOnline", "joined"));

    // Holding from inside the scene event keeps back everything after it, "joined" included, as a
    // game does while it loads.
    can.rooms.SceneRequested.Listen(&can, [&](const QString&) { can.rooms.HoldEvents(); });
    can.rooms.JoinRoom("table");
    Run();
    ayse.rooms.SetRoomProperties({{"sp", 100}});
    // Longer than the 12 seconds of silence that end a connection in the test of cuts, so the held
    // client must be keeping its connection alive meanwhile.
    Run(20);
    EXPECT_THAT(can.Heard(), ElementsAre("entering", "scene IhaleOnline"));
    EXPECT_TRUE(can.rooms.CurrentRoom().properties.isEmpty());
    can.rooms.ReleaseEvents();
    Run();
    EXPECT_THAT(can.Heard(), ElementsAre("joined", R"({"sp":100})"));

    Player& wary = Connect("wary");
    // Leaving from inside the first event of an entry must end it there: neither the scene nor
    // "joined" follows.
    wary.rooms.EnteringRoom.Listen(&wary, [&] { wary.rooms.LeaveRoom(); });
    wary.rooms.JoinRoom("table");
    Run();
    EXPECT_THAT(wary.Heard(), ElementsAre("connected", "ready", "entering", "left", "ready"));
}

TEST_F(Rooms, APlayerRejoinsAClosedRoomAfterEveryKindOfCut) {
    struct Case {
        CutKind kind;
        double seconds;
        const char* cause;
        Log others_hear;
    };
    // The kinds differ in who notices the cut. If only the client does and is back after 3
    // seconds, the others never hear that he was inactive; after 12 seconds the server has noticed
    // too. In a silent cut the client finds out by its own timeout.
    const Case cases[] = {
        {CutKind::Noticed, 3, "ConnectionLost", {"can inactive", "can entered"}},
        {CutKind::NoticedByClient, 3, "ConnectionLost", {"can entered"}},
        {CutKind::NoticedByClient, 12, "ConnectionLost", {"can inactive", "can entered"}},
        {CutKind::Silent, 12, "ClientTimeout", {"can inactive", "can entered"}},
    };
    Player &ayse = Seat("ayse"), &can = Seat("can");
    ayse.rooms.SetOpen(false);
    int step = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(++step);
        Settle();
        can.network.Cut(each.seconds, each.kind);
        // Written after the cut, so it changes only the player's own copy; the rejoin replaces
        // that with the room's, and R is gone. What ayse writes meanwhile must be there when he
        // returns.
        can.rooms.SetPlayerProperties({{"R", step}});
        ayse.rooms.SetRoomProperties({{"H", step}});
        Run(each.seconds + 0.1);
        EXPECT_THAT(can.Heard(), ElementsAre(each.cause));
        EXPECT_EQ(can.rooms.LocalPlayer().properties["R"], step);

        ASSERT_TRUE(can.rooms.ReconnectAndRejoin());
        Run(1);
        EXPECT_THAT(can.Heard(), ElementsAre("connected", "entering", "joined"));
        EXPECT_EQ(can.rooms.CurrentRoom().properties["H"], step);
        EXPECT_EQ(can.rooms.LocalPlayer().number, 2);
        EXPECT_FALSE(can.rooms.LocalPlayer().properties.contains("R")) << "the room never got it";
        // Takes out the echo of ayse's own write, so that only what she heard about can is
        // compared.
        std::erase(ayse.log, Text({{"H", step}}).toStdString());
        EXPECT_EQ(ayse.Heard(), each.others_hear);
    }
}

TEST_F(Rooms, AShortSilenceLosesNothing) {
    Player &ayse = Seat("ayse"), &can = Seat("can");
    // Six seconds are too short to end the connection. Calls made meanwhile must arrive
    // afterwards, once each and in order, also at the caller himself.
    can.network.Cut(6, CutKind::Silent);
    can.rooms.CallAll("first", {});
    can.rooms.CallAll("second", {});
    const double heard_at = can.rooms.LastHeardAt();
    Run(5.5);
    EXPECT_EQ(can.rooms.LastHeardAt(), heard_at);
    Run(1);
    EXPECT_THAT(can.Heard(), ElementsAre("can first", "can second"));
    EXPECT_THAT(ayse.Heard(), ElementsAre("can first", "can second"));
}

TEST_F(Rooms, APlaceIsKeptOnlyForThePlayerTimeToLive) {
    Player &ayse = Seat("ayse"), &can = Seat("can");
    can.rooms.Disconnect();
    // The player time to live is 30 seconds. After 29 he is inactive but still counted, after 31
    // he is gone and a rejoin fails, and with that failure the client forgets the room.
    Run(29);
    EXPECT_THAT(ayse.Heard(), ElementsAre("can inactive"));
    EXPECT_EQ(ayse.rooms.CurrentRoom().PlayerCount(), 2);
    Run(2);
    EXPECT_THAT(ayse.Heard(), ElementsAre("can gone"));
    EXPECT_EQ(ayse.rooms.CurrentRoom().PlayerCount(), 1);

    can.rooms.ReconnectAndRejoin();
    Run();
    EXPECT_THAT(can.Heard(), ElementsAre("ByClient final", "connected", "join 4"));
    EXPECT_FALSE(can.rooms.WasInRoom());
}

TEST_F(Rooms, ARoomOutlivesItsLastActivePlayerByItsOwnTimeToLive) {
    // The room's time to live, the seconds away and the last line heard. With 5000 ms the room is
    // there after 4 seconds and gone after 6; asking for 600 seconds does not keep it for 301.
    const std::tuple<int, double, const char*> cases[] = {
        {0, 1, "join 1"}, {5000, 4, "joined"}, {5000, 6, "join 1"}, {600'000, 301, "join 1"}};
    for (const auto& [ttl_ms, absence, outcome] : cases) {
        Player& player = Connect(QString::number(absence));
        player.rooms.CreateRoom(player.session.user_id, options);
        Run();
        player.rooms.SetEmptyRoomTtl(ttl_ms);
        player.rooms.Disconnect();
        Run(absence);
        player.rooms.ReconnectAndRejoin();
        Run();
        EXPECT_EQ(player.Heard().back(), outcome) << ttl_ms << " ms, away for " << absence << " s";
    }
}

TEST_F(Rooms, ARoomThatWasLeftCannotBeRejoined) {
    Player& ayse = Seat("ayse");
    ayse.rooms.LeaveRoom();
    // The connection ends before the leave is confirmed, so "left" is never heard. The wish to
    // leave counts all the same: only a plain reconnect is possible.
    ayse.network.SetServerReachable(false);
    Run();
    EXPECT_FALSE(ayse.rooms.ReconnectAndRejoin());
    EXPECT_TRUE(ayse.rooms.Reconnect());
    Run(1);
    EXPECT_THAT(ayse.Heard(), ElementsAre("ConnectionLost", "Unreachable"));
}

// A connection that never opens was never made, also when nothing at all comes back.
TEST_F(Rooms, AConnectionThatNeverOpensIsUnreachable) {
    Player& ayse = Add("ayse");
    // Shorter than the cut, so the timeout ends the attempt while the line is still silent. Once
    // connected, the same silence is reported as ClientTimeout.
    ayse.rooms.SetDisconnectTimeout(2);
    ayse.network.Cut(5, CutKind::Silent);
    ayse.rooms.Connect({ayse.session.user_id, ayse.session.token, "1"});
    Run(2.5);
    EXPECT_THAT(ayse.Heard(), ElementsAre("Unreachable"));
}

// A game that reconnects after every failure must not hammer a server that is coming back up.
TEST_F(Rooms, ReconnectingAfterEachFailureDialsTwiceASecondAtMost) {
    Player& ayse = Connect("ayse");
    ayse.rooms.Disconnected.Listen(&ayse, [&ayse](DisconnectCause) { ayse.rooms.Reconnect(); });
    ayse.network.SetServerReachable(false);
    Run(5);
    const auto attempts = std::ranges::count(ayse.Heard(), "Unreachable");
    EXPECT_GE(attempts, 5);
    // Two attempts a second for five seconds make ten, and one more may fall at the very start.
    EXPECT_LE(attempts, 11);
    ayse.network.SetServerReachable(true);
    Run(1);
    EXPECT_TRUE(ayse.rooms.IsReady());
}

TEST_F(Rooms, NetworkTimeFollowsTheServerAndNeverRunsBackwards) {
    EXPECT_EQ(Add("offline").rooms.NetworkTime(), 0);
    Player& ayse = Connect("ayse");
    ayse.network.SetDelay(0.01, 0.3);
    // The client's error in seconds; the server counts in milliseconds.
    const auto error = [&] { return ayse.rooms.NetworkTime() - server.Now() / 1000.0; };
    for (int frame = 0; frame < 1200; ++frame) {
        const double before = ayse.rooms.NetworkTime();
        Run(kFrame);
        ASSERT_GE(ayse.rooms.NetworkTime(), before);
        // Answers take between 0.01 and 0.3 seconds, so taking the server's time as it arrives
        // would miss this bound.
        ASSERT_NEAR(error(), 0, 0.05);
    }
    server.Step(4);  // The game stands still, as it does in the background.
    ayse.network.SetDelay(0.02, 0.02);
    Run(4);
    EXPECT_NEAR(error(), 0, 0.05);

    // The server stands still while the game runs on: the network time waits until it is right again.
    for (int frame = 0; frame < 120; ++frame) ayse.rooms.Step(kFrame);
    // The client is now two seconds ahead. It may not step back, so it has four seconds in which
    // to let the server catch up.
    for (int frame = 0; frame < 240; ++frame) {
        const double before = ayse.rooms.NetworkTime();
        Run(kFrame);
        ASSERT_GE(ayse.rooms.NetworkTime(), before) << frame;
    }
    EXPECT_NEAR(error(), 0, 0.05);
}

// The configuration is made by a static function because it is needed for the base, before this
// object exists.
struct SmallServer : Rooms {
    static server::Config Small() {
        server::Config config = LoopbackServer::DefaultConfig();
        config.max_players = 2;
        config.max_rooms = 1;
        config.frames_per_second = 5;
        return config;
    }
    SmallServer() : Rooms(Small()) {}
};

TEST_F(SmallServer, LimitsPlayersRoomsAndFrames) {
    Player &ayse = Seat("ayse"), &can = Connect("can");
    EXPECT_THAT(Connect("efe").Heard(), ElementsAre("ServerFull final"));
    can.rooms.CreateRoom("second", options);
    Run();
    EXPECT_EQ(can.Heard().back(), "create 5");

    // A hundred calls at once go far beyond five frames a second, so the server drops ayse. That
    // frees one of the two places for efe, and can notices nothing.
    for (int call = 0; call < 100; ++call) ayse.rooms.CallPlayer(99, "flood", {});
    Run();
    EXPECT_THAT(ayse.Heard(), ElementsAre("ConnectionLost"));
    EXPECT_THAT(Connect("efe").Heard(), ElementsAre("connected", "ready"));
    EXPECT_THAT(can.Heard(), IsEmpty());
}

}  // namespace
}  // namespace koz
