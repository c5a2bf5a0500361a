/*
 * Checks how the console carries out requests to delete an account: which it drops, which it keeps
 * for later and which it turns into an anonymous record. The requests are written to the server,
 * or made by a player in the lobby, and one job works through them. The outcome depends on the
 * last sign-in, both its age and whether it came after the request. A failure halfway must leave
 * the request in place, so that a later run can take it up again.
 */
#include "console/console_fixture.h"

namespace koz {
namespace {

class DeletionsTest : public OpenConsoleFixture {
protected:
    // Takes fractions, so a test can stay just inside a limit: 29.9 days are 2,583,360,000
    // milliseconds.
    qint64 DaysAgo(double days) { return server.Now() - qRound64(days * kDay); }
    // Replaces the whole record. The last sign-in may be a number, text or empty, as the job meets
    // all three.
    void AddUser(const QString& id, const QJsonValue& last_login) {
        Write("userlist/" + id, QJsonObject{{"name", "Ali"}, {"lastlogin", last_login}});
    }
};

TEST_F(DeletionsTest, ARequestFromTheLobbyEndsInAnAnonymousRecord) {
    Player& player = world.Start("Ayşe");
    ASSERT_OK(SignIn(player, LoginProvider::Facebook));
    const QString id = GatewayOf(player).MAuthKey;
    for (const char* button : {"OptionButton", "DeleteAccount", "DeleteAccountConfirm"})
        ASSERT_OK(player.Tap(button));
    player.Wait(2);
    world.Stop(player);
    const QString coin = Raw("userlist/" + id + "/coin");
    for (const QString list : {"friendlist/", "friendlistrequest/"}) {
        // Stores the friendship in both directions, plus a pair that does not involve the player
        // and has to survive.
        for (const QString& pair : {id + "/pal", "pal/" + id, QString("pal/other")})
            Write(list + pair + "/name", "x");
    }
    Write("userlist/pal", Json("{'fir_ids': 'pal', 'name': 'Can', 'coin': 10, 'fcb_coin': -10}"));
    EXPECT_EQ(Do("SetAllRank"), "bitti");
    // Ranks are stored both ways, from user to place and from place to user. The path is noted now
    // because the user's own entry will be gone after the deletion.
    const QString place = "worldtopnew/" + Raw("worldallranknew/" + id + "/rank");
    ASSERT_TRUE(Read(place).HasChild(id));

    // The player has only just signed in, so the first run leaves the request waiting.
    EXPECT_EQ(Do("DeleteUser"), "bitti");
    EXPECT_TRUE(log.contains("30 günü dolmadı"));
    ASSERT_TRUE(Read("deletelist").HasChild(id));

    const int places = Read("worldtopnew").ChildrenCount();
    // Exactly 30 days are enough. The request is newer than this sign-in, so it still stands.
    Write("userlist/" + id + "/lastlogin", DaysAgo(30));
    EXPECT_EQ(Do("DeleteUser"), "bitti");
    for (const char* field : {"name", "shortname", "fcb_ids", "email", "IMG"})
        EXPECT_EQ(Raw("userlist/" + id + '/' + field), "''") << field;
    // The coins stay as they were, while fcb_coin is removed along with the rank and the friends.
    EXPECT_EQ(Raw("userlist/" + id + "/coin"), coin);
    EXPECT_EQ(Raw("deleteok/" + id), "{'isdelete':true}");
    for (const QString path :
         {"userlist/%1/fcb_coin", "deletelist/%1", "whoisonline/%1", "worldallranknew/%1", "friendlist/%1",
          "friendlist/pal/%1", "friendlistrequest/%1/pal", "friendlistrequest/pal/%1"})
        EXPECT_FALSE(Read(path.arg(id)).Exists()) << path.toStdString();
    EXPECT_FALSE(Read(place).Exists());
    EXPECT_EQ(Read("worldtopnew").ChildrenCount(), places - 1);
    EXPECT_TRUE(Read("friendlist/pal/other").Exists());
}

TEST_F(DeletionsTest, EachRequestIsDroppedKeptOrCarriedOut) {
    // A dropped request goes without a trace on the account, a kept one stays in the list, and an
    // anonymised one goes and leaves a mark in deleteok.
    enum Fate { kDropped, kKept, kAnonymised };
    const auto timed = [&](const char* key, double days) { return QJsonObject{{key, DaysAgo(days)}}; };
    const auto facebook = [&](const char* id, double days) {
        // The issue time is text in seconds, hence the division of the milliseconds by 1000.
        return QJsonObject{
            {"userid", QJsonObject{{"user_id", id}, {"issued_at", QString::number(DaysAgo(days) / 1000)}}}};
    };
    // A sign-in after the request withdraws it: asked 50 days ago and seen 40 days ago is dropped,
    // while the same moment for both is not a return. Otherwise the age of the sign-in decides: 30
    // days anonymises, 29.9 keeps waiting. A request without a time goes by that age alone. An
    // empty sign-in date keeps the request, and a user without a record drops it.
    const struct {
        QString name;
        QJsonValue request;
        std::optional<QJsonValue> last_login;
        Fate fate;
    } cases[] = {
        {"idle", timed("time", 5), DaysAgo(30), kAnonymised},
        {"capital", timed("Time", 5), QString::number(DaysAgo(31)), kAnonymised},
        {"waiting", timed("time", 5), DaysAgo(29.9), kKept},
        {"returned", timed("time", 50), DaysAgo(40), kDropped},
        {"returned_capital", timed("Time", 50), DaysAgo(40), kDropped},
        {"same_moment", timed("time", 40), DaysAgo(40), kAnonymised},
        {"plain_idle", true, DaysAgo(31), kAnonymised},
        {"plain_waiting", true, DaysAgo(3), kKept},
        {"undated", timed("time", 50), "", kKept},
        {"gone", timed("time", 50), std::nullopt, kDropped},
        {"facebook_idle", facebook("facebook_idle", 5), DaysAgo(31), kAnonymised},
        {"facebook_returned", facebook("facebook_returned", 50), DaysAgo(40), kDropped},
        {"facebook_gone", facebook("facebook_gone", 50), std::nullopt, kDropped},
        {"facebook_unknown", facebook("404", 5), DaysAgo(31), kDropped},
        {"facebook_empty", facebook("", 5), DaysAgo(31), kKept},
    };
    const auto request_of = [](const QString& name) {
        // A Facebook request has a key that differs from the user's name, so the job must find the
        // user through the id inside the request.
        return (name.startsWith("facebook") ? "deletelist/from_" : "deletelist/") + name;
    };
    for (const auto& [name, request, last_login, fate] : cases) {
        Write(request_of(name), request);
        // Leads from an outside id to the user. "404" gets no entry, so that request belongs to
        // nobody and is dropped.
        Write("findkeytoid/" + name, name);
        if (last_login) AddUser(name, *last_login);
    }

    EXPECT_EQ(Do("DeleteUser"), "bitti");
    for (const auto& [name, request, last_login, fate] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(Read(request_of(name)).Exists(), fate == kKept);
        EXPECT_EQ(Read("deleteok").HasChild(name), fate == kAnonymised);
        // A blanked name and a missing record both read as empty text, so deleteok above is what
        // tells them apart.
        EXPECT_EQ(Read("userlist/" + name + "/name").Text(), last_login && fate != kAnonymised ? "Ali" : "");
    }
}

TEST_F(DeletionsTest, ARequestOutlastsAFailedAnonymisationAndYieldsToALateSignIn) {
    AddUser("ali", DaysAgo(40));
    Write("friendlist/ali/pal/name", "Can");
    Write("deletelist/ali/time", DaysAgo(39));
    // Both strike once the job has begun on the friends: the first cuts the connection, the second
    // signs the user in again. Either way the name and the friend must still be there afterwards.
    const std::function<void()> mishaps[] = {[&] { Disconnect(); }, [&] { AddUser("ali", DaysAgo(0)); }};
    for (const auto& mishap : mishaps) {
        When("Silinecek Arkadas", mishap);
        EXPECT_THAT(Do("DeleteUser"), Stopped());
        EXPECT_TRUE(Read("deletelist/ali").Exists());
        EXPECT_TRUE(Read("friendlist/ali/pal").Exists());
        EXPECT_EQ(Raw("userlist/ali/name"), "'Ali'");
    }
}

TEST_F(DeletionsTest, APassTakes2500Requests) {
    QJsonObject requests;
    // From 1000 to 3500 there are 2501 requests. All numbers have four digits, so text order
    // equals number order, and the one left after 2500 is u3500. None has a user record, so they
    // are simply dropped.
    for (int number = 1000; number <= 3500; ++number) requests.insert("u" + QString::number(number), true);
    Write("deletelist", requests);
    EXPECT_EQ(Do("DeleteUser"), "bitti");
    EXPECT_EQ(Raw("deletelist"), "{'u3500':true}");
}

}  // namespace
}  // namespace koz
