/*
 * Checks the SetAllRank job, which walks userlist in ascending fcb_coin and writes ranks to
 * worldallranknew and the top places to worldtopnew. Tests seed accounts with AddUser, run the job
 * through Do, or through Begin when they have to act while it runs, and then read the results back
 * from the database. The walk goes window by window, so the window arithmetic is tested first,
 * without a console. Later tests cover crowded windows, unusable records, worker threads and a
 * stop followed by a second run.
 */
#include "console/ranking.h"

#include <QThread>

#include "console/console_fixture.h"
#include "engine/markup.h"
#include "platform/database.h"

namespace koz {
namespace {

TEST(RankingWindowTest, NarrowsTowardsZeroWithoutAGap) {
    std::vector<RankingWindow> windows{RankingWindow::At(RankingWalk().orderval)};
    // Each window starts one past the previous end, so no balance is skipped or read twice. The
    // size limit ends the loop if the windows ever stop advancing.
    while (windows.back().start <= 0 && windows.size() < 1400)
        windows.push_back(RankingWindow::At(windows.back().end + 1));
    // The width follows the balance: the second window, from -443,624,999,999 to -403,698,700,000,
    // spans about nine percent of its start.
    EXPECT_EQ(windows[0].end, -443'625'000'000);
    EXPECT_EQ(windows[1].end, -403'698'700'000);
    EXPECT_EQ(windows[2].end, -367'365'800'000);
    // A last start of exactly 1 means that the window before it ended at 0, without running over
    // into debts.
    EXPECT_EQ(windows.back().start, 1);

    const std::pair<int, qint64> first_of_band[] = {
        {7, -29'460'449}, {5, -972'600}, {3, -96'706}, {2, -49'472}, {1, -19'918}};
    for (const auto& [percent, start] : first_of_band)
        EXPECT_EQ(std::ranges::find(windows, percent, &RankingWindow::percent)->start, start);
    EXPECT_EQ(RankingWindow::At(-199).end, -199);
}

class RankingTest : public OpenConsoleFixture {
protected:
    using OpenConsoleFixture::OpenConsoleFixture;

    void SetUp() override {
        OpenConsole();
        Write("userlist", {});
    }

    // Stores the negated balance as fcb_coin, so ascending order puts the richest first: 7000 is
    // kept as -7000.
    void AddUser(const QString& id, qint64 coin, const QString& name = "Oyuncu") {
        Write("userlist/" + id,
              QJsonObject{{"fir_ids", id}, {"name", name}, {"coin", coin}, {"fcb_coin", -coin}});
    }
    QString Ranks() {
        QStringList ranks;
        for (const Snapshot& row : Read("worldallranknew").Children())
            ranks << row.Key() + row.Child("rank").Text();
        return ranks.join(' ');
    }
};

TEST_F(RankingTest, TheLobbyListsTheRichestAccounts) {
    AddUser("c", 2'000'000, "Cem");
    AddUser("b", 7000, "Banu");
    AddUser("a", 7000, "Ali");
    AddUser("d", 0, "Deniz");
    // The guest name keeps this account out of the ranking, and the run also deletes its fcb_coin.
    AddUser("guest", 90'000, "Misafir.4");
    Write("userlist/a/fcb_ids", "11");
    Write("userlist/b/fcb_ids", "22");
    Write("userlist/b/IMG", "G-5");
    Write("worldtopnew/9/gone/name", "Eski");

    EXPECT_EQ(Do("SetAllRank"), "bitti");
    EXPECT_EQ(admin.Text("StatusObj"), "Sıralama Bitti2");
    // a and b tie at 7000 and take ranks 2 and 3 in key order; a tie does not share a rank.
    EXPECT_EQ(Ranks(), "a2 b3 c1 d4");
    EXPECT_EQ(Raw("worldallranknew/a"),
              "{'IMG':'11','coin':'7000','fcb_ids':'11','fir_ids':'a','name':'Ali','rank':2}");
    EXPECT_EQ(Raw("worldallranknew/c"), "{'coin':'2000000','fir_ids':'c','name':'Cem','rank':1}");
    EXPECT_EQ(Raw("worldallranknew/b/IMG"), "'G-5'");
    EXPECT_FALSE(Read("userlist/guest/fcb_coin").Exists());

    Player& player = world.Start("Oyuncu");
    ASSERT_OK(SignIn(player));
    ASSERT_OK(player.Tap("ShowWorldRanking"));
    player.Wait(2);
    QStringList shown;
    for (const Object* row : player.Find("RankingContent")->Children())
        shown << PlainText(row->Get("RankUserText").Text()).section('\n', 0, 0);
    EXPECT_EQ(shown.join(' '), "1-Cem 2-Ali 3-Banu 4-Deniz");
}

TEST_F(RankingTest, ACrowdedWindowIsRankedOnceAndTheTopListHasAHundredPlaces) {
    // Names so long that the rows of a full update would not fit in one frame.
    for (int user = 1000; user < 2200; ++user)
        AddUser("u" + QString::number(user), 5000, QString(1100, u'ğ'));
    Begin("SetAllRank");
    // The second tap comes while the first run is busy. It is turned down and must not disturb
    // that run, which still ends normally.
    ASSERT_OK(admin.Tap("StartProccessButton"));
    admin.Wait(0.05);
    EXPECT_EQ(admin.Text("JobState"), "Sıralamayı kur: zaten çalışıyor");

    EXPECT_EQ(Finish(), "bitti");
    // All balances are equal, so keys decide: u1000 is first, u1099 takes the last of the hundred
    // places and u2199 is 1200th.
    EXPECT_EQ(Raw("worldallranknew/u2199/rank"), "1200");
    EXPECT_EQ(Read("worldtopnew").ChildrenCount(), 100);
    EXPECT_EQ(Raw("worldtopnew/100/u1099/coin"), "'5000'");
}

// The windows of a crowded stretch are read side by side and ranked in groups.
TEST_F(RankingTest, EveryAccountOfACrowdedStretchIsRankedOnceInOrder) {
    constexpr int kAccounts = 400;
    for (int account = 0; account < kAccounts; ++account)
        AddUser("u" + QString::number(account), 7000 + account);
    AddUser("twin", 7000 + kAccounts / 2);  // Before u200 in key order.

    EXPECT_EQ(Do("SetAllRank"), "bitti");
    QStringList misplaced;
    for (int account = 0; account < kAccounts; ++account) {
        // The twin also stands ahead of u200 and all poorer accounts: u200 has 199 + 1 before it
        // and is 201st, while u201 has 198 and is 199th.
        const qint64 richer = kAccounts - 1 - account + (account <= kAccounts / 2 ? 1 : 0);
        const QString rank = Raw("worldallranknew/u" + QString::number(account) + "/rank");
        if (rank != QString::number(richer + 1)) misplaced << QString::number(account) + ":" + rank;
    }
    EXPECT_EQ(misplaced.join(' '), "");
    EXPECT_EQ(Raw("worldallranknew/twin/rank"), QString::number(kAccounts / 2));
    EXPECT_EQ(Raw("worldallranknew/u0/rank"), QString::number(kAccounts + 1));
}

// Accounts in debt come after zero, so the player's record below is reached.
TEST_F(RankingTest, ARecordThatCannotBeRankedIsPassedOverAndListed) {
    AddUser("a", 90'000);
    AddUser("c", 7000);
    for (int debt = 1; debt < 5; ++debt) AddUser("debt" + QString::number(debt), -debt);
    // The first three share -7000 with c and the last two stand at -600, so they lie between good
    // records and would shift the later ranks if they were counted.
    const std::pair<const char*, const char*> unrankable[] = {
        {"bare", "{'fcb_coin':-7000}"},
        {"no_id", "{'fcb_coin':-7000,'name':'Oya','coin':7000}"},
        {"bad_id", "{'fcb_coin':-7000,'name':'Oya','coin':7000,'fir_ids':'a/name'}"},
        {"no_name", "{'fcb_coin':-600,'fir_ids':'no_name','coin':600}"},
        {"no_coin", "{'fcb_coin':-600,'fir_ids':'no_coin','name':'Oya'}"},
    };
    for (const auto& [key, record] : unrankable) Write("userlist/" + QString(key), Json(record));

    // A player may write its own record as it likes.
    Player& player = world.Start("Oyuncu");
    ASSERT_OK(SignIn(player));
    // SetValue replaces the whole record, so only fcb_coin 5 is left, which sorts after the four
    // debts.
    const QString own = "userlist/" + GatewayOf(player).MAuthKey;
    const Task<> reduced = GatewayOf(player).Db().Reference(own).SetValue(QJsonObject{{"fcb_coin", 5}});
    ASSERT_TRUE(player.WaitUntil([&] { return reduced.IsCompleted(); }));
    ASSERT_TRUE(reduced.GetResult().Ok());

    EXPECT_EQ(Do("SetAllRank"), "bitti");
    EXPECT_EQ(admin.Text("StatusObj"), "Sıralama Bitti2");
    EXPECT_EQ(Ranks(), "a1 c2 debt13 debt24 debt35 debt46");
    EXPECT_EQ(Read("worldtopnew").ChildrenCount(), 6);
    EXPECT_EQ(admin.Text("PassedOver"), "Atlanan=>6");
    QStringList listed;
    for (int line = 1; line <= 6; ++line) {
        const QString text = admin.Text("PassedOver" + QString::number(line));
        EXPECT_TRUE(text.startsWith("anormal{")) << text.toStdString();
        listed << text.section(' ', -1);
        EXPECT_TRUE(log.contains(text)) << text.toStdString();
    }
    // The list follows the walk, by fcb_coin and then by key: three at -7000, two at -600, the
    // player's own at 5.
    EXPECT_EQ(listed.join(' '),
              "userlist/bad_id userlist/bare userlist/no_id userlist/no_coin userlist/no_name " + own);
}

// In the game the rows of a group are made on a worker thread while the one before is sent.
class RankingAsideTest : public RankingTest {
protected:
    RankingAsideTest() : RankingTest(ServerConfig(), true) {}
};

TEST_F(RankingAsideTest, GroupsMadeAsideKeepTheirOrderAndTheirRanks) {
    constexpr int kAccounts = 900;
    constexpr qint64 kStretches[] = {7000, 90'000, 2'000'000};  // Far apart, so each is a group of its own.
    // Each stretch gets 300 accounts, and coin grows with the number throughout: u0 has 7000, u300
    // has 90,300, u899 has 2,000,899. So the rank is 900 minus the number.
    for (int account = 0; account < kAccounts; ++account)
        AddUser("u" + QString::number(account), kStretches[account * 3 / kAccounts] + account);

    Begin("SetAllRank");
    // The frames take real time too, which the workers need.
    ASSERT_TRUE(admin.WaitUntil(
        [&] {
            QThread::msleep(1);
            return !admin.Component<ServerToFirebase>()->IsBusy();
        },
        120));
    admin.Wait(0.1);
    EXPECT_EQ(admin.Text("StatusObj"), "Sıralama Bitti2");
    QStringList misplaced;
    for (int account = 0; account < kAccounts; ++account) {
        const QString rank = Raw("worldallranknew/u" + QString::number(account) + "/rank");
        if (rank != QString::number(kAccounts - account)) misplaced << QString::number(account) + ":" + rank;
    }
    EXPECT_EQ(misplaced.join(' '), "");
    EXPECT_EQ(Read("worldtopnew").ChildrenCount(), 100);
}

TEST_F(RankingTest, AFailedUpdateStopsAtItsWindow) {
    AddUser("a", 90'000);
    AddUser("b", 7000, QString(1'000'000, 'x'));  // Too much for one update.
    AddUser("c", 600);
    EXPECT_THAT(Do("SetAllRank"), Stopped());
    EXPECT_EQ(admin.Text("StatusObj"), "hata");
    // a lies in an earlier window, whose update was already written; nothing from the failing
    // window on is stored.
    EXPECT_EQ(Ranks(), "a1");
    EXPECT_FALSE(Read("worldtopnew").Exists());

    // The walk outlasts the scene, and an account that was deleted meanwhile does not come back.
    admin.Back();
    ASSERT_TRUE(admin.WaitScene("Main"));
    AddUser("b", 7000);
    // Only the ranked row goes; userlist/a stays. A walk that began anew would rank a first again,
    // while b2 below shows that the count goes on after a.
    Write("worldallranknew/a", {});
    EnterCode();
    EXPECT_EQ(Do("SetAllRank"), "bitti");
    EXPECT_EQ(Ranks(), "b2 c3");
    EXPECT_EQ(Read("worldtopnew").ChildrenCount(), 2);
}

}  // namespace
}  // namespace koz
