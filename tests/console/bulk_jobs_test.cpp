/*
 * Runs the console's long jobs, the purges and the imports, against a loopback server and compares
 * the database before and after. A test writes records straight to the server, starts a job by its
 * button name and reads back what is left, the log and the status lines. The imports also need a
 * web service, whose lists are written to a file that the server's configuration names. Page
 * numbers kept in the game's settings carry an import from one run to the next.
 */
#include <QJsonArray>

#include "console/console_fixture.h"
#include "services/texts.h"

namespace koz {
namespace {

QJsonObject Marks(int count) {
    QJsonObject marks;
    for (int user = 0; user < count; ++user) marks.insert("u" + QString::number(user), true);
    return marks;
}

// The file is closed on return, so its content is complete before the path is used.
QString Save(const QTemporaryDir& folder, const QString& name, const QByteArray& text) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
}

using PurgesTest = OpenConsoleFixture;

TEST_F(PurgesTest, PresenceIsEmptiedAndThePurgeEnds) {
    Write("whoisonline", Marks(1001));
    EXPECT_EQ(Do("RemoveWhoIsOnline"), "bitti");
    EXPECT_FALSE(Read("whoisonline").Exists());
    // Counts entries that equal this text in full, not those that merely start with it.
    EXPECT_EQ(log.count("tamamlandı 100"), 2);
}

TEST_F(PurgesTest, LoginGiftsGoDownToTheKeptDayOrUntilNoneIsLeft) {
    // Days are taken in text order, from the last one back. "9-12-2023" sorts after the kept
    // "26-11-2023" and goes, while "1-12-2023" sorts before it and stays, although it is the later
    // date.
    Write("loginrewards",
          QJsonObject{{"1-12-2023", Marks(1)}, {"26-11-2023", Marks(1)}, {"9-12-2023", Marks(1234)}});
    EXPECT_EQ(Do("RemoveLoginRewards"), "bitti");
    EXPECT_EQ(Raw("loginrewards"), "{'1-12-2023':{'u0':true},'26-11-2023':{'u0':true}}");
    EXPECT_EQ(log.count("Sildi"), 3);
    EXPECT_EQ(admin.Text("9-12-2023"), "Silinen=>9-12-2023");
    EXPECT_EQ(admin.Text("lastdate"), "Güncel Tarih");

    // With the kept day gone nothing halts the purge, so "1-12-2023" goes as well, and so does a
    // key that is no date and holds a number.
    Write("loginrewards/26-11-2023", {});
    Write("loginrewards/junk", 5);
    EXPECT_EQ(Do("RemoveLoginRewards"), "bitti");
    EXPECT_FALSE(Read("loginrewards").Exists());
}

// By text, "9-9-1999" comes first and the kept day last, with the days around today between them.
TEST_F(PurgesTest, TheMarksOfTodayAndOfLaterDaysStay) {
    // Today comes from the server's clock, so the test's days are counted from the same time as
    // the records.
    const QDate today = FromUnixTime(server.Now()).date();
    const auto day = [&today](int from_today) { return GiftDate(today.addDays(from_today)); };
    Set("keep_day", "1-1-2000");
    Write("loginrewards", QJsonObject{{"1-1-2000", Marks(1)},
                                      {"9-9-1999", Marks(1)},
                                      {day(-1), Marks(2)},
                                      {day(0), Marks(2)},
                                      {day(1), Marks(1)},
                                      {day(3650), Marks(1)}});
    EXPECT_EQ(Do("RemoveLoginRewards"), "bitti");
    QStringList kept{"1-1-2000", day(0), day(1), day(3650)};
    // JSON objects list their keys in text order, which differs from date order for days written
    // without leading zeros.
    kept.sort();
    EXPECT_EQ(server.Read("loginrewards").toObject().keys(), kept);
    EXPECT_EQ(admin.Text(day(0)), "Korunan=>" + day(0));
    EXPECT_EQ(admin.Text("lastdate"), "Güncel Tarih");
}

TEST_F(PurgesTest, OnlyListedInvitationsAreRemoved) {
    const QTemporaryDir folder;
    Set("key_folder", folder.path());
    Write("invites",
          Json("{'a': {'b': 1, 'kept': 1}, 'c': {'d': 1}, 'e': {'f': 1}, 'header': 1, 'late': 1}"));
    // Only a/b and c/d name an invitation. The other lines are blank, lack one of the two parts or
    // climb out of the list, and must remove nothing. The job stops at file 1, which does not
    // exist yet.
    Save(folder, "split_0.txt", "header\r\na/b\r\n/\r\na/\r\n../userlist\r\nc/d\r\n\r\nlate\r\n");
    EXPECT_THAT(Do("RemoveMyNodesFile"), Stopped());
    EXPECT_EQ(admin.Text("File"), "File=>1");
    EXPECT_EQ(admin.Text("DeleteStatusFULL"), "Hepsi Silinen=>3");

    for (int number = 1; number < 332; ++number) Save(folder, QString("split_%1.txt").arg(number), "\nlate");
    // File 332 is the last: the job ends well although there is no file 333. Removing e/f leaves e
    // empty, so e disappears from the result, as c did.
    Save(folder, "split_332.txt", "header\ne/f\ne");
    EXPECT_EQ(Do("RemoveMyNodesFile"), "bitti");
    EXPECT_EQ(admin.Text("OlSuccesss"), "Tamamlandı");
    EXPECT_EQ(Raw("invites"), "{'a':{'kept':1},'header':1,'late':1}");
}

// The web service has two pages of users, the second with one, and 51 pages of ranking.
class ImportsTest : public OpenConsoleFixture {
protected:
    static constexpr auto kCode = "Gizli7Kod42";

    // The default folder is a temporary that lasts only while the fixture is constructed, so the
    // server has to load the lists before the constructor returns.
    ImportsTest(const QTemporaryDir& folder = QTemporaryDir()) : OpenConsoleFixture(WithImports(folder)) {
        Set("import_code", kCode);
    }

    static server::Config WithImports(const QTemporaryDir& folder) {
        QJsonArray users{Json("{'user_code': '00000', 'device_id': 'phone', 'id': '7', 'coin': '50'}"),
                         Json("{'user_code': 'a/b'}"), Json("{'user_code': '00000'}")};
        // Adds c3 to c100 to the three users above, 101 in all, so a page of 100 leaves one user
        // for the second.
        while (users.size() <= 100)
            users.append(QJsonObject{{"user_code", "c" + QString::number(users.size())}});
        QJsonArray ranking;
        for (int rank = 1; rank <= 5001; ++rank)
            ranking.append(QJsonObject{{"rank", rank}, {"user_code", "c"}, {"name", "Ali"}, {"coin", 9}});
        server::Config config = ServerConfig();
        config.import_code = kCode;
        const QJsonDocument lists(QJsonObject{{"users", users}, {"ranking", ranking}});
        config.import_file = Save(folder, "import.json", lists.toJson()).toStdString();
        return config;
    }
};

TEST_F(ImportsTest, UsersAreCopiedUnderValidKeysAndAFailedPageIsKept) {
    // Cuts the network as page 1 is tried. The cut lasts 12 seconds and the look comes after 11,
    // so the job is still on its first attempt and the stored page has not moved.
    When("deniyor=>1", [&] { Disconnect(); });
    Begin("Import");
    admin.Wait(11);
    EXPECT_EQ(admin.Settings().GetInt("impoter", 1), 1);
    EXPECT_EQ(log.count("deniyor=>1"), 1);

    EXPECT_EQ(Finish(), "bitti");
    EXPECT_EQ(Raw("uoldusers/phone"), "{'coin':'50','guest_id':'7','user_id':'7'}");
    // Of 101 users, "a/b" is no valid key and the second "00000" has no device to stand in for its
    // code, which leaves 99. The first "00000" is stored under its device, "phone".
    EXPECT_EQ(Read("uoldusers").ChildrenCount(), 99);
    EXPECT_EQ(admin.Settings().GetInt("impoter"), 3);
}

TEST_F(ImportsTest, ARefusedRequestIsRepeatedSlowlyAndItsCodeIsNotLogged) {
    Set("import_code", "Yanlis7Kod4");
    EXPECT_THAT(Do("ImportWorldRanking"), Stopped());
    Begin("Import");
    admin.Wait(12);
    // Begin does not clear the log, so these entries are counted over both jobs, and the search
    // for the code below covers both too.
    EXPECT_EQ(log.filter("error_var").size(), 3);
    EXPECT_FALSE(log.join(' ').contains("Yanlis7Kod4"));
    EXPECT_FALSE(Read("uoldusers").Exists());
}

TEST_F(ImportsTest, TheRankingGoesOnAtItsStoredPageAndEndsWithTheFiftieth) {
    admin.Settings().SetInt("worldimport", 49);
    EXPECT_EQ(Do("ImportWorldRanking"), "bitti");
    // Pages 49 and 50 hold ranks 4801 to 5000, which makes 200. Rank 5001 is on page 51 and is not
    // fetched.
    EXPECT_EQ(Read("worldtop").ChildrenCount(), 200);
    EXPECT_EQ(Raw("worldtop/5000"), "{'c':{'coin':'9','fcb_ids':'c','name':'Ali'}}");
}

TEST_F(ImportsTest, OldIPhoneVersionsAreBlocked) {
    EXPECT_EQ(Do("SetVersionBlock"), "bitti");
    // Versions 100 to 511, both included: 511 - 100 + 1 = 412.
    EXPECT_EQ(Read("version/ios").ChildrenCount(), 412);
    for (const QString version : {"100", "511"})
        EXPECT_EQ(Raw("version/ios/version_" + version + "/type"), "'force_update'");
}

}  // namespace
}  // namespace koz
