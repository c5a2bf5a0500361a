/*
 * Recomputes each forced move from the state of the client that made it, then compares the clients
 * with each other. Each loaded scene with an online table gets a listener on its round timer. A
 * forced move is held first against Expected and then against the first proposal kept for the same
 * room and step; either mismatch counts as diverged.
 */
#include "sim/forced_moves_witness.h"

#include "core/robot_turn.h"
#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "session/my_server.h"
#include "table/bid_range.h"

namespace koz::sim {
namespace {

QString TextOf(const QJsonValue& move) {
    // A null value, which Expected gives when there is no card to play, prints as 0.
    return move.isString() ? move.toString() : QString::number(move.toInt());
}

// With partners, once the trump is known, a person who won the bidding plays the open hand of its partner.
bool PlaysOpenHand(GameControllerOnline& table, int seat) {
    const int winner = table.MyRules.RealGameOwnerOnlineId;
    return table.Is(Variant::Partners) && table.InitilazeUserTrump && table.InitilazeStartNewGame &&
           winner == GetMyPartnerId(seat) &&
           table.MyCardMemory.UserTypeListReal.at(winner) == SeatKind::Player;
}

// Robots, and players whose connection is away with nobody to play for them, get the robot's choice. Anybody
// else passes or plays the lowest card that may be played; in spades, where every bid counts, the robot bids
// for them too.
QJsonValue Expected(GameControllerOnline& table, Step phase, int seat) {
    const TableState state = table.State();
    const CardMemory& memory = table.MyCardMemory;
    // A true entry in UserIsActivtyList marks the seat as away. An open hand is excepted, because
    // the partner who won the bidding plays it, whatever the state of its own seat.
    const bool away = memory.UserIsActivtyList.at(seat) && !PlaysOpenHand(table, seat);
    const bool robot_chooses = memory.UserTypeList.at(seat) == SeatKind::Robot || away;
    if (phase == Step::Trump) return GetThinkGenerate(state, seat, true).trump;
    if (phase != Step::Card) {
        return robot_chooses || table.Is(Variant::Spades) ? GetThinkGenerate(state, seat, true).value : kPass;
    }
    std::optional<MyCard> card = LowestLegalCard(state, seat);
    if (robot_chooses) {
        // The robot's choice replaces the lowest legal card only if MayPlay accepts it; otherwise
        // that card stands.
        const MyCard chosen = ChooseOnline(state, seat);
        if (MayPlay(state, chosen)) card = chosen;
    }
    return card ? QJsonValue(CardObjectName(*card)) : QJsonValue();
}

}  // namespace

ForcedMovesWitness::ForcedMovesWitness(Party& party, Referee& referee) : party_(party), referee_(referee) {
    for (int player = 0; player < std::ssize(party.Players()); ++player) {
        party[player].Phone.GetEngine().SceneLoaded.Listen(
            this, [this, player](const QString&) { OnSceneLoaded(player); });
    }
}

void ForcedMovesWitness::OnSceneLoaded(int player) {
    GameControllerOnline* table = party_[player].Table();
    if (!table) return;
    table->MyRoundTimer->ForcedMove.Listen(
        this, [this, player](const MyStartRounder& move) { OnForcedMove(player, move); });
}

void ForcedMovesWitness::OnForcedMove(int player, const MyStartRounder& move) {
    GameControllerOnline& table = *party_[player].Table();
    const int sequence = table.MyRoundTimer->SenkronNumber;
    const QString what =
        QString("step %1, seat %2 forced to %3").arg(sequence).arg(move.Player - 1).arg(TextOf(move.Move));
    const QJsonValue expected = Expected(table, move.Proccess, move.Player - 1);
    referee_.Trace(player, what);
    // Expected reckons trumps, bids and cards but no exchange, so an exchange is compared only
    // between clients.
    if (move.Proccess != Step::Exchange && move.Move != expected)
        referee_.Fail(referee_.Tally.diverged, player, what + " where the rules make it " + TextOf(expected));
    const int seat = move.Player - 1;
    // Clients that saw the seat's kind or absence differently may rightly force different moves,
    // so the marks must match before two moves are compared.
    const Proposal proposal{move.Move, QString("%1 %2")
                                           .arg(static_cast<int>(table.MyCardMemory.UserTypeList.at(seat)))
                                           .arg(table.MyCardMemory.UserIsActivtyList.at(seat))};
    // An existing entry is left as it is, so the first client's proposal remains the measure for
    // later ones.
    const auto [first, is_new] =
        moves_.try_emplace({party_[player].Session()->CustomRoomName, sequence}, proposal);
    if (!is_new && first->second.marks == proposal.marks && first->second.move != move.Move) {
        referee_.Fail(referee_.Tally.diverged, player,
                      what + " where another client forced " + TextOf(first->second.move));
    }
}

}  // namespace koz::sim
