#include <gtest/gtest.h>

#include "core/robot_turn.h"
#include "core/small_table.h"

namespace koz {
namespace {

// Seat 1's bid after seat 0 has opened with `opening`.
RobotBid BidOf(Variant variant, const QString& hand, int opening = 0, bool online = false) {
    TableView table{.variant = variant};
    table.seats[0].bid = opening;
    table.seats[1].hand = SetOf(hand);
    return ChooseBid(table, 1, online);
}

TEST(RobotBid, NamesTheStrongestSuitUnlessItIsShort) {
    const std::pair<QString, int> cases[] = {
        {"CAKJ2 HAKQJ S432 D32", suit::Hearts},  // equal on paper; rounding decides
        {"CAKQ HK432 S432 D432", suit::Hearts},  // three cards give way to a fair four
        {"CAKQ HQ432 S432 D432", suit::Clubs},   // but not to a poor four
        {"CAKQ2 HK432 S432 D32", suit::Clubs},   // four cards stand against four
        {"CAKQJ H65432 S32 D32", suit::Hearts},  // but not against five
        {"CAKQ32 H765432 S2 D2", suit::Clubs},   // five cards always stand
        {"C2 HA5432 S32 DA5432", suit::Hearts},  // the lower of two equal suits
    };
    for (const auto& [hand, trump] : cases) {
        EXPECT_EQ(BidOf(Variant::Auction, hand).trump, trump) << hand.toStdString();
    }
}

TEST(RobotBid, BidsItsEstimateOrPasses) {
    const struct {
        Variant variant;
        QString hand;
        int opening, offline, online;
    } cases[] = {
        {Variant::Spades, "C65432 H5432 D5432", 9, 1, 1},           // never passes
        {Variant::Spades, "CAK32 HKJ32 S32 D432", 0, 4, 3},         // 3.7, rounded only offline
        {Variant::Spades, "CAKQ HA32 SKJ32 DA32", 0, 5, 5},         // 5.7 is not rounded
        {Variant::Auction, "CAK5432 H765432 SA", 0, 7, 7},          // a void and a bare ace add one each
        {Variant::Auction, "CAKQ432 H765432 SK", 0, 5, 5},          // but not with the three top trumps
        {Variant::Auction, "CAK5432 H765432 SA", 7, 7, 0},          // offline, a pass keeps its estimate
        {Variant::Auction, "CKQJT98765432 HA", 0, 13, 13},          // 14 on paper, but no more than the hand
        {Variant::Partners, "CAK65432 H32 S32 D32", 0, 8, 8},       // seven trumps open
        {Variant::ThreeSeats, "CAK432 HAK32 SA32 D5432", 8, 9, 9},  // 6, a ruff, and 2 hoped for
    };
    for (const auto& bid : cases) {
        SCOPED_TRACE(bid.hand.toStdString());
        EXPECT_EQ(BidOf(bid.variant, bid.hand, bid.opening, false).value, bid.offline);
        EXPECT_EQ(BidOf(bid.variant, bid.hand, bid.opening, true).value, bid.online);
    }
    EXPECT_TRUE(BidOf(Variant::Auction, "CAK5432 H765432 SA", 7).passes);
}

TEST(RobotBid, BuriesLowCardsOfItsWeakestSuits) {
    const std::pair<QString, std::string> cases[] = {
        {"CAKQJ432 HKT942 SA DAK2", "H2 H4 H9 D2"},  // the king keeps its guard
        {"CAKQJ65432 HK2 SKQ DAKQ", "H2 HK SQ SK"},  // kings go only when nothing else is left
        {"CAKQJT98765432 HA SA DA", "C2 C3 C4 C5"},  // and trumps before aces
    };
    for (const auto& [hand, buried] : cases)
        EXPECT_EQ(TextOf(BidOf(Variant::ThreeSeats, hand).buried), buried);
}

TEST(RobotBid, MarksTheBurialAndReportsAMissingCard) {
    SmallTable table({"", "CAKQJ432 HKT942 SA DAK2"}, Variant::ThreeSeats);
    MyUserStr& player = table.players[1];
    const RobotBid bid = GetThinkGenerate(table.State(), 1, true);
    EXPECT_EQ(player.TrumpCardType, suit::Clubs);
    EXPECT_TRUE(player.InitilazeThink);
    EXPECT_EQ(player.ThinkWin, 5) << "online, a bid counts only once the room has echoed it";

    CardValues object;
    const auto find = [&](const QString& name) { return name == "user2_4_2" ? nullptr : &object; };
    EXPECT_EQ(MarkBurial(player, bid.buried, find, "deck"), QStringList{"kart var obj yokuser2_4_2=deck"});
    EXPECT_TRUE(object.IsSelected);
    EXPECT_EQ(player.ChangerCardList.mid(4).join(' '),
              "_user2_2_9_var_ _SS_user2_2_9_True _user2_4_2_yok_ _user2_4_2_Yok_");
}

}  // namespace
}  // namespace koz
