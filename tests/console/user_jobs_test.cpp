/*
 * Runs the console's user and repair jobs by name against a seeded database and compares the
 * records left behind, or the log, with the expected text. Write sets up the records, Set fills in
 * the settings, and Do runs a job to its end, giving "bitti" on success. Coin sends and the
 * minimum balance repair keep fcb_coin at the negated coin, except for accounts whose fcb_ids is
 * '00000', which end up without it.
 */
#include "console/console_fixture.h"

namespace koz {
namespace {

using UserJobsTest = OpenConsoleFixture;
using RepairsTest = OpenConsoleFixture;

TEST_F(UserJobsTest, NamelessRecordsGetGuestNames) {
    Write("config/guestcount", {});
    // An existing guestid is kept, '0' counts as none and draws the next number, and a record with
    // no name field at all is left alone.
    Write("userlist", Json("{'a': {'name': '', 'guestid': 12345}, 'b': {'name': '', 'guestid': '0'},"
                           " 'c': {'name': ''}, 'd': {'coin': 1}, 'e': {'name': 'Ece'}}"));
    EXPECT_EQ(Do("SetGuestName"), "bitti");
    EXPECT_EQ(
        Raw("userlist"),
        "{'a':{'guestid':12345,'name':'Misafir.12345','shortname':'Misafir.123.'},"
        "'b':{'guestid':1,'name':'Misafir.1','shortname':'Misafir.1'},"
        "'c':{'guestid':2,'name':'Misafir.2','shortname':'Misafir.2'},'d':{'coin':1},'e':{'name':'Ece'}}");

    // This job renames even a named account, and the count goes on from the first job: 1 and 2
    // were used, so e gets 3.
    Set("guest_user", "e");
    EXPECT_EQ(Do("GetMyGuestQueue"), "bitti");
    EXPECT_EQ(Raw("userlist/e/name"), "'Misafir.3'");
}

TEST_F(UserJobsTest, CoinSendsArePaidInOrderUpToOneThatCannotBe) {
    Write("userlist",
          Json("{'a': {'coin': '1200'}, 'g': {'coin': 1200, 'fcb_ids': '00000'}, 'n': {'name': 'N'}}"));
    Write("errorlist/sendcoinfirnewx",
          Json("{'k1': {'authkey': 'a', 'coin': -500}, 'k2': {'authkey': 'gone', 'coin': 1},"
               " 'k3': {'authkey': 'g', 'coin': '-500'}, 'k4': {'authkey': 'n', 'coin': 1}}"));
    // Coins may be text or numbers: '1200' and -500 leave 700. The entry for a missing account is
    // dropped unpaid. k4 stops the run because its account has no coin, and it stays queued.
    EXPECT_THAT(Do("ReScoreUpdate"), Stopped());
    const QString paid =
        "{'a':{'coin':700,'fcb_coin':-700},'g':{'coin':700,'fcb_ids':'00000'},'n':{'name':'N'}}";
    EXPECT_EQ(Raw("userlist"), paid);
    EXPECT_EQ(Raw("errorlist/sendcoinfirnewx"), "{'k4':{'authkey':'n','coin':1}}");

    // No account, a path instead of a key, no number, and a sum past the 64-bit limit: 700 +
    // 9223372036854775807 does not fit.
    for (const char* entry :
         {"{'coin': 5}", "{'authkey': 'a/coin', 'coin': 5}", "{'authkey': 'a', 'coin': 'x'}",
          "{'authkey': 'a', 'coin': '9223372036854775807'}"}) {
        Write("errorlist/sendcoinfirnewx/k4", Json(entry));
        EXPECT_THAT(Do("ReScoreUpdate"), Stopped()) << entry;
        EXPECT_EQ(Raw("userlist"), paid);
    }
}

TEST_F(UserJobsTest, ACoinSendIsPaidOnceWheneverTheConnectionBreaksOrThePlayerWins) {
    Write("userlist/a/coin", 0);
    admin.GetNetwork().SetDelay(0.02, 0.02);
    // Each pass disturbs the job one frame later, so that the break or the rival write falls at
    // different stages of the payment.
    for (int frames = 0; frames < 16; ++frames) {
        for (const bool cut : {true, false}) {
            Write("userlist/a/coin", 1000);
            Write("errorlist/sendcoinfirnewx/k", Json("{'authkey': 'a', 'coin': 50}"));
            Begin("ReScoreUpdate");
            admin.Wait(frames * Driver::kFrame);
            cut ? Disconnect() : Write("userlist/a/coin", *Read("userlist/a/coin").Integer() + 7);
            const QString ended = Finish();
            EXPECT_TRUE(cut || ended == "bitti") << "a player's own change is no failure " << frames;
            admin.GetNetwork().Restore();
            // The second run settles what the first left open. A payment stored apart from the
            // removal of its entry could show up here as 1100 or 1000 instead of 1050.
            EXPECT_EQ(Do("ReScoreUpdate"), "bitti");
            EXPECT_EQ(Raw("userlist/a/coin"), cut ? "1050" : "1057") << frames;
        }
    }
}

TEST_F(UserJobsTest, ConnectionErrorsAreCountedByUserAndMessage) {
    Write("errorlist/OnConnectionFail",
          Json("{'k1': {'b': {'messages': 'late'}}, 'k2': {'b': {'messages': 'late'}},"
               " 'k3': {'a': {'messages': 'late'}}, 'k4': 'junk'}"));
    Set("error_user", "a");
    EXPECT_EQ(Do("SearchError"), "bitti");
    // The junk entry counts in the 4 but in no total. b_late occurs twice and a_late once, which
    // makes three for the message and two users.
    EXPECT_THAT(log, testing::ElementsAre("basladi", "bitti", "4", R"({"a":{"messages":"late"}})",
                                          "UserId_ErrorMessage=>b_lateTotal Error=>2",
                                          "UserId_ErrorMessage=>a_lateTotal Error=>1", "lateTotal Error=>3",
                                          "late=>Total Error Difrent User=>2", "All Diffrent User=>2"));
}

TEST_F(RepairsTest, LowBalancesAreRaised) {
    Write("userlist", Json("{'a': {'coin': 499}, 'b': {'coin': 500}, 'g': {'coin': -50, 'fcb_ids': '00000', "
                           "'fcb_coin': 50}}"));
    // The limit is strict: 499 is raised and 500 stays. The balance is set to 2000, not increased
    // by it, so a second run finds nothing to do.
    EXPECT_EQ(Do("SetMinCoin"), "bitti");
    EXPECT_EQ(Raw("userlist"),
              "{'a':{'coin':2000,'fcb_coin':-2000},'b':{'coin':500},'g':{'coin':2000,'fcb_ids':'00000'}}");
    EXPECT_EQ(admin.Text("SetCountD"), "2");
    EXPECT_EQ(Do("SetMinCoin"), "bitti");
    EXPECT_EQ(admin.Text("SetCountD"), "0");
}

TEST_F(RepairsTest, FixedTargetsAreRepaired) {
    Write("userlist", Json("{'a': {'coin': 1}, 'b': {'coin': 1}}"));
    Write("blocklist/a", Json("{'b': true, 'c': true}"));
    for (const char* setting : {"coin_user", "blocking_user"}) Set(setting, "a");
    for (const char* setting : {"score_user", "blocked_user"}) Set(setting, "b");
    // Nine billion does not fit in 32 bits, so a narrower type on the way would change it.
    Set("coin_value", "9000000000");
    Set("score_value", "800");
    for (const char* operation : {"GetEmailToUser", "secscorerun", "UnBlockToUser"})
        EXPECT_EQ(Do(operation), "bitti");
    EXPECT_EQ(Raw("userlist"), "{'a':{'coin':9000000000,'fcb_coin':-9000000000},'b':{'coin':800}}");
    EXPECT_EQ(Raw("blocklist"), "{'a':{'c':true}}");
}

TEST_F(RepairsTest, InspectionsShowRecordsButNoDeviceIdAndChangeNothing) {
    Write("userlist/a", Json("{'name': 'Ali', 'deviceid': 'secret', 'rateus': 1}"));
    Write("userlist/r", Json("{'name': 'Zengin', 'coin': 51111244094}"));
    Write("friendlist/a/b/name", "Banu");
    Write("userscorelog/a/k/coin", 321);
    Write("player_room/a/owner", "Sahip");
    for (const char* setting : {"shown_user", "score_user", "score_log_user", "room_key"}) Set(setting, "a");
    // Taken of the whole database, so that a write anywhere by an inspection shows in the last
    // check.
    const QString before = Raw("");
    const std::pair<const char*, const char*> cases[] = {
        {"ShowUser", "Ali"},     {"ChechRakte", "Ali"},       {"GetBigValUsers", "Zengin"},
        {"ShowFriends", "Banu"}, {"ShowUserScoreLog", "321"}, {"RemoveMyNodes", "Sahip"}};
    for (const auto& [operation, expected] : cases) {
        SCOPED_TRACE(operation);
        EXPECT_EQ(Do(operation), "bitti");
        EXPECT_TRUE(log.join(' ').contains(expected));
        EXPECT_FALSE(log.join(' ').contains("secret"));
        EXPECT_TRUE(admin.Text("DiagnosticText").contains(expected));
    }
    EXPECT_EQ(Raw(""), before);
}

}  // namespace
}  // namespace koz
