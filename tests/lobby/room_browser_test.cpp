/*
 * Fills the server with rooms opened by simulated hosts and checks what the player's list makes of
 * them: pages, row texts, refused joins, rooms that vanish and lists that fail to load. Summary()
 * condenses the list into one string, so that a single comparison covers both the number of rooms
 * and the extra row at the end. Changes made by hosts reach the player with a delay, so the tests
 * wait before they look again. Rows are fetched anew after such changes, because the list adds and
 * removes them.
 */
#include "harness/room_hosts.h"
#include "lobby_fixture.h"
#include "session/my_server.h"

namespace koz {
namespace {

class RoomBrowserTest : public LobbyTest {
protected:
    std::vector<Object*> Rows() const { return player->Find("RoomListContent")->Children(); }
    // As "20 LoadingRoomPanel": the number of rooms, and the rows under them.
    QString Summary() const {
        const std::vector<Object*> rows = Rows();
        // The projection counts the children by name, so the number comes first wherever the other
        // rows stand. Twenty slots and one loading row give "20 LoadingRoomPanel".
        QStringList summary{QString::number(std::ranges::count(rows, "RoomSlot", &Object::Name))};
        for (const Object* row : rows) {
            if (row->Name() != "RoomSlot") summary << row->Name();
        }
        return summary.join(' ');
    }
    void ScrollToEnd() {
        // Laid out first, so that the end of the scrollbar is the end of the rows present now and
        // not of an earlier, shorter list.
        player->GetEngine().GetStage().Layout();
        // 0 is the bottom of the list and 1 the top.
        player->Find("RoomListScrollbar")->SetValue(0);
        player->Wait(0.5);
    }

    // Built from the world, which exists before this member and outlasts it.
    RoomHosts hosts{world};
};

TEST_F(RoomBrowserTest, PagesOfTwentyEndInTheOfferToCreateARoom) {
    for (int room = 0; room < 45; ++room) hosts.Open("cust" + QString::number(room), Variant::Partners);
    ASSERT_OK(Enter());
    ASSERT_OK(OpenRoomList(*player, Variant::Partners));
    // 45 rooms come as 20, 20 and 5. The third scroll finds no more of them and brings the offer,
    // and the fourth must add nothing, which the check after the loop confirms.
    for (const char* summary : {"20 LoadingRoomPanel", "40 LoadingRoomPanel", "45", "45 ListCreateRoom"}) {
        ASSERT_EQ(Summary(), summary);
        ScrollToEnd();
    }
    EXPECT_EQ(Summary(), "45 ListCreateRoom");

    // A row keeps its slot, and so its place in the count, but has no card while it is out of
    // sight.
    EXPECT_FALSE(Rows()[0]->Find("RoomCard")) << "far from the view";
    player->Find("RoomListScrollbar")->SetValue(1);
    player->Wait(0.5);
    // The 45 rooms were opened alike, so the first row, with its card back after scrolling up,
    // must read the same as row 20.
    EXPECT_EQ(TextIn(*Rows()[0], "RoomWinCount"), TextIn(*Rows()[20], "RoomWinCount"));
    ScrollToEnd();

    ASSERT_OK(player->Tap("ListCreateRoom/PlayRoomButton"));
    player->Wait(0.5);
    EXPECT_FALSE(player->Shown("RoomListPanel"));
    EXPECT_FALSE(Gateway().Rooms().InLobby());
    // The panel for a new room opens with the variant of the list it was reached from, here
    // Partners.
    EXPECT_EQ(Index("GameTypeField"), 1);
    ASSERT_OK(player->Tap("CloseCreateRoomPanel"));
    EXPECT_TRUE(Clickable("EsliOnlineButton"));
}

TEST_F(RoomBrowserTest, ANewRoomIsFoundAmongAThousand) {
    for (int room = 0; room < 1000; ++room) hosts.Open("cust" + QString::number(room), Variant::Auction);
    ASSERT_OK(Enter());
    ASSERT_OK(OpenRoomList(*player, Variant::Auction));
    // The stake of 4,000 tells this room from the thousand others, and it is opened only after the
    // list is on show.
    hosts.Open("a", Variant::Auction, {{"P", 4000}});
    player->Wait(1.5);
    ASSERT_OK(player->Tap("RefreshRoomButton"));
    player->Wait(1);
    EXPECT_EQ(TextIn(*Rows()[0], "RoomWinCount"), "4.000");
    // One row is no room but the loading row, hence the 1 taken off. With 20 rooms shown, 981 must
    // be waiting, so none is lost or listed twice.
    EXPECT_EQ(Rows().size() - 1 + player->Component<MyServer>()->Matching.AllRoomList.size(), 1001U);
}

TEST_F(RoomBrowserTest, RowsShowTheirRoomsAndUnreadableOnesAreSkipped) {
    // The stake also decides the entry fee, five sixteenths of it: 12,000 gives the 3.750 expected
    // below.
    hosts.Open("a", Variant::Spades,
               {{"P", 12000}, {"G", 9}, {"L", 1}, {"E", 1}, {"S3", "x"}, {"U3", "<size=90>Ali"}});
    // Each set spoils a single property, by a null, a wrong type or a value that is not accepted,
    // so a row that slips through points to one check.
    const Properties kBroken[] = {{{"P", QJsonValue()}}, {{"P", "çok"}}, {{"P", -1}},    {{"L", 3}},
                                  {{"G", true}},         {{"SI", "x"}},  {{"V", "yeni"}}};
    for (int index = 0; const Properties& broken : kBroken)
        hosts.Open("b" + QString::number(index++), Variant::Spades, broken);
    // A null V does not rule a room out, though a null P does. This room is the second of the two
    // rows expected.
    hosts.Open("c", Variant::Spades, {{"SI", 0}, {"V", QJsonValue()}});
    hosts.Open("d", Variant::ThreeSeats);
    ASSERT_OK(Enter());

    ASSERT_OK(OpenRoomList(*player, Variant::Spades));
    ASSERT_EQ(Summary(), "2");
    const Object& row = *Rows()[0];
    for (const auto& [name, text] : {std::pair{"RoomHandCountText", "9 El"},
                                     {"RoomWinCount", "12.000"},
                                     {"RoomTrumpType", "Koz: A,K,Q"},
                                     {"RoomEntranceCoin", "M:3.750"},
                                     {"RoomSideCount", "Yan Batar +3"},
                                     {"RoomUser2", "Boş"},
                                     {"RoomUser3", "<size=90>Ali"}}) {
        EXPECT_EQ(TextIn(row, name), text);
    }
    // The empty seat shows its text without a photo.
    EXPECT_FALSE(row.Get("RoomUser2").Get("RankUserPhoto").IsActive());
    EXPECT_TRUE(row.Get("ChatAllowed").IsActive());
    EXPECT_FALSE(Rows()[1]->Get("ChatAllowed").IsActive());
    EXPECT_EQ(TextIn(*Rows()[1], "RoomSideCount"), "Yan Batmaz");

    ASSERT_OK(player->Tap("CloseRoomList"));
    player->Wait(0.5);
    // The same panel is used again for three seats, so the fourth seat and the side count of the
    // former list must be gone.
    ASSERT_OK(OpenRoomList(*player, Variant::ThreeSeats));
    ASSERT_EQ(Summary(), "1");
    EXPECT_FALSE(player->Shown("RoomUser4"));
    EXPECT_EQ(player->Text("RoomSideCount"), "");
}

TEST_F(RoomBrowserTest, ARoomThatCannotBeJoinedSaysWhyAndTheListGoesOn) {
    hosts.Open("a", Variant::Auction, {{"V", 401}});
    // Five sixteenths of 100,000 are the 31.250 points that the refusal names.
    hosts.Open("b", Variant::Auction, {{"P", 100000}});
    RoomClient& leaver = hosts.Open("c", Variant::Auction);
    ASSERT_OK(Enter());
    ASSERT_OK(OpenRoomList(*player, Variant::Auction));
    // The refusals stand in the order of the rows, a, b and c, and each message is dismissed
    // before the next row can be tapped.
    for (int row = 0; const char* refusal : {"Bu odaya girebilmek için güncelleme almanız gerekli!",
                                             "Bu odaya girebilmek için 31.250 puan gerekli!",
                                             "Üzgünüz odaya giriş yapılamadı Başka bir oda deneyiniz!"}) {
        if (row == 2) leaver.Disconnect();  // Tapped before the list tells that it has gone.
        ASSERT_OK(player->Tap(Rows().at(row++)->Get("PlayRoomButton")));
        ASSERT_OK(Dismiss(refusal));
    }
    // By now the news that c has gone has arrived. The two other rooms stay listed although
    // joining them failed, and the buttons work again.
    player->Wait(3);
    ASSERT_OK(player->Tap("RefreshRoomButton"));
    player->Wait(0.5);
    EXPECT_EQ(Summary(), "2");
    EXPECT_TRUE(Clickable("RefreshRoomButton"));
    EXPECT_TRUE(Clickable("CloseRoomList"));
}

TEST_F(RoomBrowserTest, ABalanceAsLargeAsTheEntryFeeJoins) {
    hosts.Open("b", Variant::Auction, {{"P", 100000}});
    ASSERT_OK(Enter());
    // Exactly the fee for a stake of 100,000: the comparison must let an equal balance in.
    player->Statics().Coin = 31'250;
    ASSERT_OK(OpenRoomList(*player, Variant::Auction));
    ASSERT_OK(player->Tap(Rows().at(0)->Get("PlayRoomButton")));
    EXPECT_TRUE(player->WaitUntil([&] { return GatewayOf(*player).Rooms().InRoom(); }));
}

TEST_F(RoomBrowserTest, RoomsThatCloseLeaveTheListWithoutARefresh) {
    std::vector<RoomClient*> kept{&hosts.Open("a", Variant::Auction, {{"P", 2000}})};
    RoomClient& started = hosts.Open("b", Variant::Auction, {{"P", 4000}});
    RoomClient& left = hosts.Open("c", Variant::Auction, {{"P", 6000}});
    for (int room = 0; room < 25; ++room)
        kept.push_back(&hosts.Open("d" + QString::number(room), Variant::Auction));
    ASSERT_OK(Enter());
    ASSERT_OK(OpenRoomList(*player, Variant::Auction));
    ASSERT_EQ(Summary(), "20 LoadingRoomPanel");
    // A room can leave the list in two ways, by being hidden while its host stays, or by its host
    // going. Both rooms are on the first page.
    started.SetVisible(false);
    left.Disconnect();
    player->Wait(3);
    // 28 rooms make 20 shown and 8 waiting, so 18 rows remain. The next page then adds the 8,
    // which gives 26.
    ASSERT_EQ(Summary(), "18 LoadingRoomPanel");
    EXPECT_EQ(TextIn(*Rows()[0], "RoomWinCount"), "2.000");
    // 1.600 is the stake of a room opened without one, so the second row is now one of the 25
    // plain rooms.
    EXPECT_EQ(TextIn(*Rows()[1], "RoomWinCount"), "1.600");
    ScrollToEnd();
    EXPECT_EQ(Summary(), "26") << "the next page lost them too";

    // With the last room gone, the list offers to create one, as an empty list does.
    for (RoomClient* host : kept) host->Disconnect();
    player->Wait(3);
    EXPECT_EQ(Summary(), "0 ListCreateRoom");
}

// However the last rooms go, the list ends in the offer to create one, and in that alone; but while rooms
// wait for the next page, a list left too short to scroll down to ask for them shows them.
TEST_F(RoomBrowserTest, TheLastRoomsToGoLeaveTheOfferToCreateOneAndNothingElse) {
    struct Case {
        int rooms;
        int going;  // The first ones, in the list's order.
        // Whether to scroll down first, so that the offer is already there when the rooms go and
        // must not appear a second time.
        bool to_end;
        const char* before;
        const char* after;
    };
    ASSERT_OK(Enter());
    // Of 25 rooms 5 wait for the next page. If the 20 shown go, those 5 take their place; if 18
    // go, the 2 left and the 5 make 7, and the loading row goes as nothing waits any more.
    for (int round = 0; const Case& test : {Case{3, 3, true, "3 ListCreateRoom", "0 ListCreateRoom"},
                                            Case{25, 25, false, "20 LoadingRoomPanel", "0 ListCreateRoom"},
                                            Case{25, 20, false, "20 LoadingRoomPanel", "5"},
                                            Case{25, 18, false, "20 LoadingRoomPanel", "7"}}) {
        SCOPED_TRACE(round);
        std::vector<RoomClient*> rooms;
        // The round in the name keeps rooms of different rounds apart, and two digits make 0-02
        // sort before 0-10, so that the rooms that go are the first in the list.
        for (int room = 0; room < test.rooms; ++room)
            rooms.push_back(
                &hosts.Open(QString("%1-%2").arg(round).arg(room, 2, 10, QChar('0')), Variant::Auction));
        player->Wait(1);
        ASSERT_OK(OpenRoomList(*player, Variant::Auction));
        if (test.to_end) ScrollToEnd();
        ASSERT_EQ(Summary(), QString(test.before));
        for (int room = 0; room < test.going; ++room) rooms[room]->Disconnect();
        player->Wait(3);
        EXPECT_EQ(Summary(), QString(test.after));
        // Clears the rest as well, since the next round counts from an empty list.
        for (RoomClient* room : rooms) room->Disconnect();
        ASSERT_OK(player->Tap("CloseRoomList"));
        player->Wait(1);
        ++round;
    }
}

TEST_F(RoomBrowserTest, AListThatNeverArrivesEndsInAMessage) {
    ASSERT_OK(Enter());
    RoomClient& rooms = Gateway().Rooms();
    {
        const QObject swallower;
        bool& has_list = player->Component<MyServer>()->Matching.IsUptadedRoomList;
        // Takes back the sign of arrival whenever a list comes, so the menu goes on waiting. The
        // listener is tied to the object above, and after this block lists arrive as usual.
        rooms.RoomListUpdated.Listen(&swallower, [&](const auto&) { has_list = false; });
        ASSERT_OK(player->Tap("IhaleRoomListButton"));
        // The loading text still stands after 9.5 seconds, and a second later the message can be
        // closed: the limit lies in between.
        player->Wait(9.5);
        EXPECT_EQ(Status(), "Odalar Yükleniyor");
        player->Wait(1);
    }
    ASSERT_OK(player->Tap("ClosedButtonProgressBar"));
    EXPECT_FALSE(rooms.InLobby());
    ASSERT_OK(OpenRoomList(*player, Variant::Auction));
    EXPECT_EQ(Summary(), "0 ListCreateRoom");
}

TEST_F(RoomBrowserTest, ALostConnectionClosesAListThatIsStillLoading) {
    ASSERT_OK(Enter());
    ASSERT_OK(player->Tap("IhaleRoomListButton"));
    // The cut must fall while the list is loading, so the test waits for that status first.
    ASSERT_OK(WaitStatus("Odalar Yükleniyor"));
    player->GetNetwork().Cut(5);
    player->Wait(2);
    EXPECT_FALSE(player->Shown("RoomListPanel"));
    ASSERT_OK(player->Tap("ClosedButtonProgressBar"));
    EXPECT_TRUE(Clickable("GuestLoginButton"));
}

}  // namespace
}  // namespace koz
