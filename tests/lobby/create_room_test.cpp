/*
 * Covers the form that opens a room: the limits on its award, the prizes it announces, the values
 * it remembers and the room that another player then finds. The limits are tested by calling
 * AwardRefusal directly, without a client. The other tests sign in, open the form from a variant's
 * page, and type or choose values as a player would. What the form accepted is then read from the
 * current room, from the settings or from a second client's room list.
 */
#include "lobby/room_award.h"
#include "lobby_fixture.h"
#include "session/room_schema.h"
#include "table/scene_names.h"

namespace koz {
namespace {

// Adds a measurement of the laid-out prize text, since comparing strings cannot show that the text
// has outgrown its plate.
class CreateRoomTest : public LobbyTest {
protected:
    // The lines of the prizes, centred in their box, lie within their plate.
    bool PrizesFit() const {
        // Brings sizes and positions up to date with the last change of text before they are
        // measured.
        player->GetEngine().GetStage().Layout();
        const QQuickItem& text = *player->Find("AwardInfo")->Item();
        // Relies on the plate being two levels above the text in the scene. Another nesting would
        // measure against the wrong item.
        const QQuickItem& plate = *text.parentItem()->parentItem();
        const double padding = text.property("topPadding").toDouble();
        const double lines = text.property("contentHeight").toDouble();
        // The lines are centred in what the padding leaves. With a height of 100, a padding of 10
        // and lines of 60, they start at 10 + (100 - 10 - 60) / 2 = 25. Lines taller than the box
        // make the bracket negative and move the start upwards, which the check against 0 catches.
        const double top = text.mapToItem(&plate, {0, padding + (text.height() - padding - lines) / 2}).y();
        return top >= 0 && top + lines <= plate.height();
    }
};

TEST(RoomAward, IsRefusedByTheFirstLimitThatItBreaks) {
    constexpr auto kSmall = "En düşük oda 1600 puan ile açılabilir!";
    constexpr auto kPoor = "Bu odayı açabilmek için yeterli puanınız yok!";
    constexpr auto kLarge = "En fazla 200.000.000 puan ile oda açılabilir!";
    // Enough for the entry to the largest allowed room, so these cases are never refused for the
    // balance.
    constexpr qint64 kRich = 1'000'000'000;
    // Rows that break two limits fix the order of the checks. 1.000 with a balance of 311 is
    // refused as too poor before too small, and 200.000.001 with 3 hands as too large before the
    // limit for 3 hands. The entry is 5/16 of the award, rounded down: 1,600 needs 500 and 1,000
    // needs 312.
    const struct {
        const char* text;
        int hands;
        qint64 balance;
        // Empty when the room may be opened.
        const char* refusal;
    } kCases[] = {
        {" ", 3, kRich, kSmall},
        {"1.599", 3, kRich, kSmall},
        {"1.600", 3, 500, ""},
        {"1.600", 3, 499, kPoor},
        {"1.000", 3, 311, kPoor},
        {"1.000", 3, 312, kSmall},
        {"600.000", 3, kRich, ""},
        {"600.001", 3, kRich, "3 el en fazla 600.000 puanlı oda açılabilir!"},
        {"3.000.000", 5, kRich, ""},
        {"3.000.001", 5, kRich, "5 el en fazla 3.000.000 puanlı oda açılabilir!"},
        {"200.000.000", 7, kRich, ""},
        {"200.000.001", 3, kRich, kLarge},
        {"4.294.968.896", 7, 500, kLarge},  // 1,600 in its low 32 bits.
    };
    for (const auto& item : kCases)
        EXPECT_EQ(AwardRefusal(item.text, item.hands, item.balance), item.refusal) << item.text;
}

TEST_F(CreateRoomTest, ThePrizesFollowTheAwardAndTheVariant) {
    ASSERT_OK(Enter());
    ASSERT_OK(TapOnPage(*player, Variant::Auction, "CreateRoomButton"));
    EXPECT_EQ(player->Text("AwardField"), "2.600");
    // The places get the whole award, a quarter, an eighth and a sixteenth, rounded down: 2600 /
    // 16 = 162.5 becomes 162.
    EXPECT_EQ(player->Text("AwardInfo"),
              "Oyuna Giriş Bedeli  812 Puan\n1. 2.600 Pt.\n2. 650 Pt.\n3. 325Pt. \n4. 162Pt. \nPuan Kazanır");
    EXPECT_FALSE(player->Shown("MaxSidePanel"));
    EXPECT_TRUE(PrizesFit());

    // Characters other than digits are dropped and the number is rounded to hundreds, so 123456789
    // becomes 123.456.800.
    for (const auto& [typed, shown] : {std::pair{"123456789", "123.456.800"}, {"1a6b0-00", "16.000"}}) {
        ASSERT_OK(player->Type("AwardField", typed));
        EXPECT_EQ(player->Text("AwardField"), shown);
    }
    ASSERT_OK(player->Choose("GameTypeField", 3));
    EXPECT_TRUE(player->Shown("MaxSidePanel"));
    const QString spades =
        "Oyuna Giriş Bedeli  5.000 Puan 1. 16.000 Pt. 2. 4.000 Pt. 3. 2.000Pt.  4. 1.000 Pt.  Puan Kazanır";
    EXPECT_EQ(player->Text("AwardInfo"), spades);
    EXPECT_TRUE(PrizesFit());
    // Emptying the field keeps the last prizes on show instead of replacing them with zeros.
    ASSERT_OK(player->Type("AwardField", ""));
    EXPECT_EQ(player->Text("AwardInfo"), spades);

    // Opened for another variant, it shows that one's prizes and trump rule at once.
    for (const auto& [variant, places, trump] :
         {std::tuple{Variant::Partners, "2. 325 Pt.\n3. 325Pt. \n4. 325Pt.", 2},
          {Variant::ThreeSeats, "2. 325 Pt.\n3. 162Pt. \n4. 0Pt.", 0}}) {
        // The form is still open from the step before, so each pass has to close it first.
        ASSERT_OK(player->Tap("CloseCreateRoomPanel"));
        ASSERT_OK(TapOnPage(*player, variant, "CreateRoomButton"));
        EXPECT_TRUE(player->Text("AwardInfo").contains(places)) << places;
        EXPECT_EQ(Index("TrumpStyleField"), trump);
        EXPECT_TRUE(PrizesFit());
    }
}

TEST_F(CreateRoomTest, TheLastRowOfHandsMakesARoomOfThirteen) {
    ASSERT_OK(Enter());
    ASSERT_OK(CreateRoom(*player, Variant::Auction, 1600, 5));
    // The rows used in these tests fit 3 + 2 * row: row 0 is 3 hands, row 2 is 7, and row 5 is 13.
    EXPECT_EQ(Gateway().Rooms().CurrentRoom().properties[room_key::Hands].toInt(), 13);
}

TEST_F(CreateRoomTest, ARefusalStoresNothingAndLeavesTheFormUsable) {
    ASSERT_OK(Enter());
    ASSERT_OK(TapOnPage(*player, Variant::Auction, "CreateRoomButton"));
    // Fifty digits do not fit in 64 bits, which hold nineteen at most. The award must still be
    // refused as too large and not wrap round to an allowed one.
    ASSERT_OK(player->Type("AwardField", QString(50, '9')));
    ASSERT_OK(player->Tap("CreateRoomProccButton"));
    ASSERT_OK(Dismiss("En fazla 200.000.000 puan ile oda açılabilir!"));
    // The form offers remembered values when it is opened again, so a refused award must not be
    // stored.
    EXPECT_FALSE(player->Settings().Has("history_award"));
    EXPECT_TRUE(Clickable("CreateRoomProccButton"));
    EXPECT_TRUE(Clickable("CloseCreateRoomPanel"));
}

TEST_F(CreateRoomTest, AnotherPlayerFindsTheRoomAndJoinsItAndTheFormRemembers) {
    ASSERT_OK(Enter(LoginProvider::Facebook));
    ASSERT_OK(TapOnPage(*player, Variant::Spades, "CreateRoomButton"));
    ASSERT_OK(player->Type("AwardField", "8000"));
    // These choices reach the guest's room list below as 7 hands, the trump rule, +4 sides and the
    // chat sign.
    for (const auto& [dropdown, row] :
         {std::pair{"GameCountField", 2}, {"TrumpStyleField", 1}, {"GSideCount", 4}, {"ChatTypeField", 1}}) {
        ASSERT_OK(player->Choose(dropdown, row));
    }
    ASSERT_OK(player->Tap("CreateRoomProccButton"));
    ASSERT_TRUE(player->WaitScene("KozMacaOnlineC"));

    Player& guest = world.Start("guest");
    ASSERT_OK(SignIn(guest));
    ASSERT_OK(OpenRoomList(guest, Variant::Spades));
    QStringList row;
    for (const char* text :
         {"RoomWinCount", "RoomHandCountText", "RoomTrumpType", "RoomSideCount", "RoomUser1"})
        row << guest.Text(text);
    EXPECT_EQ(row.join('|'), "8.000|7 El|Koz: A,K,Q|Yan Batar +4|Ayşe Yılm.");
    EXPECT_TRUE(guest.Shown("ChatAllowed"));
    // The photo arrives after the row's texts, so it is waited for.
    EXPECT_TRUE(guest.WaitUntil([&] { return !guest.Find("RoomUser1")->GetSprite().photo.isNull(); }, 2));
    ASSERT_OK(guest.Tap("PlayRoomButton"));
    ASSERT_TRUE(guest.WaitScene("KozMacaOnlineC"));
    guest.Wait(1);
    // Counted on the creator's client, so the second before it lets the guest's arrival get there.
    EXPECT_EQ(Gateway().Rooms().CurrentRoom().PlayerCount(), 2);

    player->Back();
    ASSERT_OK(Tap({"LeaveRoomButton", "PromptYes"}));
    ASSERT_TRUE(player->WaitScene(scene::Lobby));
    ASSERT_OK(player->Tap("KozMacaCreateRoomButton"));
    // The creator's 8,000 has replaced the 2,600 that a new player is offered.
    EXPECT_EQ(player->Text("AwardField"), "8.000");
    EXPECT_EQ(Index("ChatTypeField"), 1);
}

}  // namespace
}  // namespace koz
