#include "core/robot_turn.h"

#include "core/robot/play.h"

namespace koz {
namespace {

int SeatOrNone(const TableState& table, int position) {
    return position == kNoSeat ? kNoSeat : table.SeatAt(position);
}

MyCard CardInHand(const TableState& table, int seat, int type, int value) {
    const Cards& hand = table.players.at(seat).UserCardList;
    return hand.at(GetCardIndex(hand, value, type));
}

MyCard TakeMove(const TableState& table, int seat, const RobotMove& move) {
    if (move.ducks)
        table.memory.UserYawnList.Add(table.rules.FirstUserPlay - 1, seat, table.rules.ThrowCardType);
    return CardInHand(table, seat, move.suit, move.value);
}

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

TableView ViewOf(const TableState& table, int max_side_count) {
    const Rules& rules = table.rules;
    TableView view{.variant = rules.GameType,
                   .first_bidder = table.statics.SideUser,
                   .bid_winner = SeatOrNone(table, rules.RealGameOwner),
                   .owner = SeatOrNone(table, rules.GameOwner),
                   .trump = table.statics.TrumpCard,
                   .trump_style = rules.TrumpStyle,
                   .trump_broken = rules.FirstTrumpThrow,
                   .overtrick_limit = max_side_count,
                   .played = CardSet(table.memory.ThrowCardList),
                   .ducks = table.memory.UserYawnList};
    if (rules.ThrowCard > 0) {
        view.trick = {.cards = rules.ThrowCard,
                      .leader = rules.FirstUserPlay - 1,
                      .suit = rules.ThrowCardType,
                      .best = rules.CurrentBigVal,
                      .best_ruff = rules.TrumpCardVal};
    }
    for (int seat = 0; seat < rules.TotalUserCount; ++seat) {
        const MyUserStr& standing = table.players.at(table.PositionOf(seat));
        view.seats[seat] = {.hand = CardSet(table.players.at(seat).UserCardList),
                            .bid = standing.ThinkWin,
                            .tricks = standing.CurrentWin,
                            .ruffed = table.memory.UserCrossList[seat],
                            .lacks = table.memory.UserNoCardType[seat]};
    }
    return view;
}

TableView OnlineViewOf(const TableState& table) {
    TableView view = ViewOf(table, table.rules.RoomLimits.MaxSideCount);
    // The bid winner's partner holds the contract only on its own screen.
    view.owner = view.bid_winner;
    return view;
}

RobotBid GetThinkGenerate(const TableState& table, int seat, bool online) {
    RobotBid bid = ChooseBid(ViewOf(table, 0), seat, online);
    for (MyCard& card : bid.buried) card = CardInHand(table, seat, card.Type, card.Value);
    MyUserStr& player = table.players.at(seat);
    player.TrumpCardType = bid.trump;
    player.InitilazeThink = true;
    if (!online) player.ThinkWin = bid.value;
    return bid;
}

MyCard ChooseCard(const TableState& table, int seat, int max_side_count) {
    const RobotMove move = ChooseMove(ViewOf(table, max_side_count), seat);
    if (move.breaks_trump) table.rules.FirstTrumpThrow = true;
    return TakeMove(table, seat, move);
}

MyCard ChooseCardOnline(const TableState& table, int seat) {
    return TakeMove(table, seat, ChooseMove(OnlineViewOf(table), seat));
}

QStringList MarkBurial(MyUserStr& player, const Cards& buried, const CardFinder& find,
                       const QString& deck_text) {
    QStringList reports;
    if (!buried.empty() && std::ssize(buried) < kExchangeSize)
        reports << ShortBurialReport(buried, find, deck_text);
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
