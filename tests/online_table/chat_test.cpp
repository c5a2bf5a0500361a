/*
 * Plays a table from several phones at once and checks what each of them shows. The chat and
 * player card tests sit people at a custom Auction table and work through taps, settling after
 * each so that slides and messages arrive. The bubble tests drive the party harness instead and
 * compare rectangles on the screen. Widget numbers are relative to the phone that is read: its own
 * seat is 1, so seat 0 appears on the phone of seat 1 as (0 - 1 + 4) % 4 + 1 = 4.
 */
#include "online_fixture.h"
#include "panels_fixture.h"
#include "support/layout_checks.h"
#include "table/card_properties.h"

namespace koz {
namespace {

using Chat = WaitingTable;
using PlayerCard = WaitingTable;

QString Placeholder(const Player& phone) {
    return phone.Find("CustomMessageInput")->Read("placeholderText").toString();
}

TEST_F(Chat, ShowsTypedTextLiterallyAtTheSendersSeatAndThenPauses) {
    Player& elif = Arrive(LoginProvider::Google);
    Player& guest = Arrive();
    ASSERT_OK(Sit({&elif, &guest}));

    ASSERT_OK(Tap(elif, {"ChatBoxButton"}));
    ASSERT_OK(elif.Type("CustomMessageInput", "   "));
    ASSERT_OK(Tap(elif, {"CustomMessageSend"}));
    EXPECT_TRUE(elif.Shown("ChatBox"));
    EXPECT_FALSE(guest.Shown("ChatUser4"));

    const QString typed = "<size=90>koz</size> <b>&amp;";
    ASSERT_OK(elif.Type("CustomMessageInput", typed));
    elif.Key(Qt::Key_Return);
    Settle();
    EXPECT_FALSE(elif.Shown("ChatBox"));
    EXPECT_EQ(elif.Text("ChatUser1"), typed);
    EXPECT_TRUE(guest.Shown("ChatUser4"));
    EXPECT_EQ(guest.Text("ChatUser4"), typed);

    // Five seconds after the message its bubble is gone, yet the sender still may not open the
    // box. The pause has ended another second and a half later, so it outlasts the bubble.
    elif.Wait(5);
    EXPECT_FALSE(guest.Shown("ChatUser4"));
    EXPECT_FALSE(elif.Tap("ChatBoxButton"));
    elif.Wait(1.5);
    EXPECT_TRUE(elif.Tap("ChatBoxButton"));
}

TEST_F(Chat, LeavesOnlyThePhrasesToGuestsAndToRoomsWithoutChat) {
    Player& ayse = Arrive(LoginProvider::Facebook);
    Player& guest = Arrive();
    ASSERT_OK(Sit({&ayse, &guest}));

    ASSERT_OK(Tap(guest, {"ChatBoxButton"}));
    EXPECT_FALSE(guest.Type("CustomMessageInput", "selam"));
    EXPECT_EQ(Placeholder(guest), "Misafire Kapalı");
    // The second tap lands on the box as it slides out.
    ASSERT_OK(guest.Tap("PreparedMessage1"));
    ASSERT_OK(Tap(guest, {"PreparedMessage3"}));
    EXPECT_EQ(ayse.Text("ChatUser2"), "Merhaba!");

    ASSERT_OK(Tap(ayse, {"ChatBoxButton"}));
    EXPECT_TRUE(ayse.Type("CustomMessageInput", "selam"));
    SessionOf(ayse).Rooms.SetRoomProperties({{room_key::Chat, 1}});
    // The box was open when the room property changed, so it is closed and opened again before the
    // field is tried. Now even a signed-in player cannot type.
    ASSERT_OK(Tap(ayse, {"ChatBoxClose", "ChatBoxButton"}));
    EXPECT_FALSE(ayse.Type("CustomMessageInput", "selam"));
    EXPECT_EQ(Placeholder(ayse), "Chat Kapalıdır");
}

TEST_F(PlayerCard, OpensOverPeopleOnlyAndReportsThemOnce) {
    Player& guest = Arrive();
    Player& elif = Arrive(LoginProvider::Google);
    ASSERT_OK(Sit({&guest, &elif}));

    // Only seats 0 and 1 are taken, so button 3 belongs to an empty seat and opens nothing. Button
    // 1 is the guest's own seat: the card opens, but blocking oneself is refused.
    ASSERT_OK(Tap(guest, {"SeatButton3"}));
    EXPECT_FALSE(guest.Shown("UserInfoMenu"));
    ASSERT_OK(Tap(guest, {"SeatButton1"}));
    EXPECT_FALSE(guest.Tap("BlockUserButton"));

    ASSERT_OK(Tap(guest, {"UserInfoClose", "SeatButton2"}));
    EXPECT_EQ(guest.Text("UserInfoName"), SessionOf(elif).Me().nickname);
    EXPECT_EQ(guest.Text("UserInfoMenuScore"), elif.Text("CoinText1"));
    EXPECT_FALSE(PictureOf(guest, "UserIconInfo").photo.isNull());
    ASSERT_OK(Tap(guest, {"ReportUserButton"}));
    EXPECT_EQ(guest.Text("UserInfoConfirmMessage"), "Şikayet Edildi!");
    guest.Wait(1.5);
    EXPECT_FALSE(guest.Shown("UserInfoMenu"));

    ASSERT_OK(Tap(guest, {"SeatButton2"}));
    EXPECT_TRUE(guest.Shown("ReportUserButton"));
    EXPECT_FALSE(guest.Tap("ReportUserButton"));
}

TEST_F(PlayerCard, BlocksBothWaysUntilThePlayerLeaves) {
    Player& owner = Arrive();
    Player& other = Arrive();
    ASSERT_OK(Sit({&owner, &other}));

    ASSERT_OK(Tap(owner, {"SeatButton2", "BlockUserButton"}));
    EXPECT_TRUE(owner.Shown("PassiveColorPanel2"));
    EXPECT_TRUE(other.Shown("PassiveColorPanel4"));
    EXPECT_EQ(other.Text("ChatUser4"), "Misafir.2 sizi engelledim!");

    // The first announcement must have faded before the second tap, or the check that no new
    // bubble appears would find the old one.
    owner.Wait(5);
    ASSERT_OK(Tap(owner, {"SeatButton2", "BlockUserButton"}));
    EXPECT_FALSE(owner.Shown("UserInfoMenu"));
    EXPECT_FALSE(other.Shown("ChatUser4"));

    SessionOf(other).Exit.LeaveRoom();
    Settle();
    EXPECT_FALSE(owner.Shown("PassiveColorPanel2"));
}

TEST_F(PlayerCard, LetsOnlyTheOwnerRemoveAPlayerAndOnlyBeforeTheMatch) {
    Player& owner = Arrive();
    Player& second = Arrive();
    Player& third = Arrive();
    ASSERT_OK(Sit({&owner, &second, &third}));

    ASSERT_OK(Tap(second, {"SeatButton2", "BanUserButton"}));
    EXPECT_EQ(second.Text("StatusText"), "Sadece Oda Sahibi Oyuncu Çıkarabilir!");

    ASSERT_OK(Tap(owner, {"SeatButton3", "BanUserButton"}));
    EXPECT_EQ(owner.Text("UserInfoConfirmMessage"), "Atma İsteği Alındı");
    EXPECT_TRUE(third.WaitScene(scene::Lobby));

    // One other player marked as in game is enough to end the owner's right to remove people. The
    // wait gives that mark time to reach the owner's phone.
    SessionOf(second).Match.SetIamInGame();
    owner.Wait(2);
    ASSERT_OK(Tap(owner, {"SeatButton2", "BanUserButton"}));
    EXPECT_EQ(owner.Text("StatusText"), "Oyun başladıktan sonra oyuncu atılamaz!");
    EXPECT_NE(second.Scene(), scene::Lobby);
}

// Panels and bubbles have different parents, so their rectangles can be compared only in scene
// coordinates.
QRectF SceneRect(const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

// The middle of the table: the message before a match, and the question above the local hand around its
// answers.
std::vector<QRectF> MiddlePanels(Player& phone) {
    std::vector<QRectF> panels;
    if (phone.Shown("MessagePanel")) panels.push_back(SceneRect(*phone.Find("MessagePanel")->Item()));
    if (phone.Shown("ButtonPanel"))
        panels.push_back(SceneRect(*phone.Find("ButtonPanel")->Item()->parentItem()->parentItem()));
    return panels;
}

// No bubble that is shown lies under a panel in the middle of the table.
void ExpectBubblesInFront(Player& phone) {
    phone.GetEngine().GetStage().Layout();
    const std::vector<QRectF> panels = MiddlePanels(phone);
    ASSERT_FALSE(panels.empty());
    int shown = 0;
    for (int number = 1; number <= kMaxSeats; ++number) {
        const Object* bubble = phone.Find("ChatUser" + QString::number(number));
        // A bubble that is still growing or shrinking is passed over, so callers must let the
        // animation finish before they check.
        if (!bubble || !bubble->Item()->isVisible() || bubble->Item()->scale() < 1) continue;
        ++shown;
        const QRectF words = SceneRect(*bubble->Item()->childItems().front());
        for (const QRectF& panel : panels) EXPECT_FALSE(words.intersects(panel)) << "bubble " << number;
    }
    // Without this count the check would pass when every bubble had been skipped. Three is the
    // number of speakers in the smallest case.
    EXPECT_GE(shown, 3);
}

// A word, a line, and a message as long as the chat box lets one type.
const QStringList kPhrases{"Merhaba!", "İyi Oyunlar, bol şans herkese!",
                           "Bu eli kim alacak acaba, bence biz alırız değil mi"};

class ChatBubbles : public OnlineTable, public testing::WithParamInterface<QSize> {
protected:
    ChatBubbles() { party_.NextScreen = Screen::Phone(GetParam().width(), GetParam().height()); }

    // Sends through the session, past the chat box and its taps. The second that follows lets the
    // bubbles reach full scale, below which ExpectBubblesInFront ignores them.
    void Say(std::initializer_list<int> seats, const QString& phrase) {
        for (const int seat : seats) party_[seat].Session()->Chat.PreaparedMessageSend(phrase);
        party_.Run(1);
    }
};

TEST_P(ChatBubbles, StayInFrontOfTheMessageBeforeAMatch) {
    // Three people at a table of four, none of whom answers ready, keep the match from starting
    // and the message in place.
    ASSERT_OK(party_.Seat({Variant::Auction, true}, 3));
    for (OnlinePlayer& player : party_.Players()) player.AnswersReady = false;
    party_.Run(2);
    for (const QString& phrase : kPhrases.mid(1)) {
        Say({0, 1, 2}, phrase);
        ASSERT_TRUE(Phone(0).Shown("MessagePanel"));
        ExpectBubblesInFront(Phone(0));
        ExpectBubblesClearOfSeats(Phone(0));
    }
}

TEST_P(ChatBubbles, StayInFrontOfTheBids) {
    ASSERT_OK(Deal(Variant::Auction, 4));
    // Three passes leave the question with seat 3. Deal has switched playing off, so nobody
    // answers it and the panel stays up.
    ASSERT_OK(Bid({{0, 0}, {1, 0}, {2, 0}}));
    for (const QString& phrase : kPhrases.mid(1)) {
        Say({0, 1, 2, 3}, phrase);
        ASSERT_TRUE(Phone(3).Shown("ButtonPanel"));
        ExpectBubblesInFront(Phone(3));
        ExpectBubblesClearOfSeats(Phone(3));
    }
}

// Everybody speaks while three cards of a trick lie on the table.
TEST_P(ChatBubbles, LeaveTheTrickTheSeatsAndEachOtherInView) {
    ASSERT_OK(Deal(Variant::Auction, 4));
    SetPlaying(true);
    ASSERT_OK(party_.RunUntil([&] { return Table(0).Statics.ThrowCardNumberQueue == 3; }));
    SetPlaying(false);
    for (const QString& phrase : kPhrases) {
        Say({0, 1, 2, 3}, phrase);
        for (int seat = 0; seat < kMaxSeats; ++seat) {
            SCOPED_TRACE(QString("%1 at seat %2").arg(phrase).arg(seat).toStdString());
            // Each client has its own card objects, laid out for its own view, so the trick is
            // gathered anew for every seat.
            ShownCards trick;
            for (const MyCard& card : Table(seat).MyCardMemory.ThrowCardList)
                trick.push_back(&CardAt(seat, card).GetObject());
            ASSERT_EQ(trick.size(), 3U);
            Phone(seat).GetEngine().GetStage().Layout();
            ExpectClear(Phone(seat), trick);
            ExpectBubblesClearOfSeats(Phone(seat), trick);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(OnlineTable, ChatBubbles,
                         testing::Values(QSize(540, 720), QSize(540, 960), QSize(540, 1260)),
                         [](const auto& info) {
                             // Names the case by its aspect in whole percent: 540 * 100 / 720 =
                             // 75, then 56 and 42. The results must differ, because googletest
                             // requires unique parameter names.
                             return std::to_string(info.param.width() * 100 / info.param.height());
                         });

}  // namespace
}  // namespace koz
