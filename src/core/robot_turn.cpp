/*
 * Carries robot decisions back to the real table. The bid and card functions build a view, ask the
 * plain decision code, and swap the suit and value it answers for the matching card in the seat's
 * hand. MarkBurial then shows a burial on the table's objects.
 */
#include "core/robot_turn.h"

#include "core/robot/play.h"

namespace koz {
namespace {

// A decision names only suit and value, while callers also need the Id and UserId of the hand's
// own card. The card must be in that hand.
MyCard CardInHand(const TableState& table, int seat, int type, int value) {
    const Cards& hand = table.players.at(seat).UserCardList;
    return hand.at(GetCardIndex(hand, value, type));
}

// Lists all the names, then the ones without an object. For cards a and b with b not found, the
// part after the equals sign is "ab__false=b___" and the deal string.
QString ShortBurialReport(const Cards& buried, const CardFinder& find, const QString& deck_text) {
    QString names;
    QString missing;
    for (const MyCard& card : buried) {
        const QString name = CardObjectName(card);
        names += name;
        if (!find(name)) missing += "false=" + name;
    }
    return "robot az kart buldu=" + names + "__" + missing + "___" + deck_text;
}

}  // namespace

RobotBid GetThinkGenerate(const TableState& table, int seat, bool online) {
    RobotBid bid = ChooseBid(ViewOf(table, 0), seat, online);
    for (MyCard& card : bid.buried) card = CardInHand(table, seat, card.Type, card.Value);
    MyUserStr& player = table.players.at(seat);
    player.TrumpCardType = bid.trump;
    player.InitilazeThink = true;
    // Online the value reaches the caller only through the returned bid.
    if (!online) player.ThinkWin = bid.value;
    return bid;
}

MyCard ChooseCard(const TableState& table, int seat, int max_side_count) {
    const RobotMove move = ChooseMove(ViewOf(table, max_side_count), seat);
    // Stored even when another suit is led, because later legality tests read this flag.
    if (move.breaks_trump) table.rules.FirstTrumpThrow = true;
    return CardInHand(table, seat, move.suit, move.value);
}

MyCard ChooseOnline(const TableState& table, int seat) {
    const RobotMove move = ChooseMove(OnlineViewOf(table), seat);
    return CardInHand(table, seat, move.suit, move.value);
}

QStringList MarkBurial(MyUserStr& player, const Cards& buried, const CardFinder& find,
                       const QString& deck_text) {
    QStringList reports;
    // An empty list is no error here; only a burial that was begun and falls short is reported.
    if (!buried.empty() && std::ssize(buried) < kExchangeSize)
        reports << ShortBurialReport(buried, find, deck_text);
    // A card without an object is traced and reported, and the loop goes on to select the others.
    for (const MyCard& card : buried) {
        const QString name = CardObjectName(card);
        if (CardValues* object = find(name)) {
            object->IsSelected = true;
            player.ChangerCardList << "_" + name + "_var_"
                                   << "_SS_" + name + "_True";
        } else {
            player.ChangerCardList << "_" + name + "_yok_"
                                   << "_" + name + "_Yok_";
            reports << "kart var obj yok" + name + "=" + deck_text;
        }
    }
    return reports;
}

}  // namespace koz
