#include "sim/rejoin_witness.h"

#include "online_table/game_controller_online.h"
#include "session/my_server.h"
#include "sim/coin_rules.h"
#include "table/lobby_message.h"
#include "table/my_progress_menu.h"

namespace koz::sim {
namespace {

namespace message = lobby_message;

// Shorter cuts must end back in the seat.
constexpr double kShortCut = 20;
// Trouble just before the table opened can still cost it.
constexpr double kCutReaches = 30;
// More than the replay takes in: a whole deal, nine cards, or more than the room's history holds.
constexpr int kMostDeals = 1;
constexpr int kMostCards = 8;

QString CardsText(const Cards& cards) {
    QStringList texts;
    for (const MyCard& card : cards) texts << QString::number(card.IMG);
    return texts.join(' ');
}

bool IsAboutConnection(int code) {
    return code == message::ConnectionLost || code == message::SignInAgain || code == message::RejoinFailed ||
           code == message::RoomClosed || code == message::TurnPassedTwice || code == message::HandMovedOn ||
           code == message::ConnectionDropped || code == message::LostWhileLeaving ||
           code == message::LostWhileEntering;
}

// Those that a player earns by not moving: twice in a row, five times, or by not pressing ready.
bool IsAboutIdling(int code) {
    return code == message::MissedTwoTurns || code == message::MissedFivePlays ||
           code == message::RemovedByOwner;
}

}  // namespace

RejoinWitness::RejoinWitness(Party& party, Referee& referee)
    : party_(party), referee_(referee), people_(party.Players().size()) {
    for (int player = 0; player < std::ssize(people_); ++player) {
        party[player].Phone.GetEngine().SceneLoaded.Listen(
            this, [this, player](const QString&) { OnSceneLoaded(player); });
    }
    referee.ExplainReturn = [this](int player, const QString& message) {
        return Unexplained(player, message);
    };
    referee.StepSeen.Listen(this, [this](int player, const XRpcProc& step) { Record(player, step); });
}

void RejoinWitness::OnSceneLoaded(int player) {
    Person& person = people_[player];
    person.troubled = referee_.Tally.seconds < person.trouble_ends + kCutReaches;
    person.cut.reset();
    person.last_step = person.last_deal = 0;
}

void RejoinWitness::Record(int player, const XRpcProc& step) {
    steps_[party_[player].Session()->CustomRoomName].try_emplace(step.Id, step.ProccesNumber);
    Person& person = people_[player];
    person.last_step = step.Id;
    if (step.ProccesNumber == Step::Deal) person.last_deal = step.Id;
}

int RejoinWitness::StepsSince(const QString& room, int step, Step code) const {
    const auto found = steps_.find(room);
    if (found == steps_.end()) return 0;
    const auto& steps = found->second;
    return static_cast<int>(std::count_if(steps.upper_bound(step), steps.end(),
                                          [code](const auto& entry) { return entry.second == code; }));
}

void RejoinWitness::OnMishap(int player, double until) {
    Person& person = people_[player];
    person.troubled = true;
    person.trouble_ends = std::max(person.trouble_ends, until);
}

void RejoinWitness::OnCut(int player, double seconds) {
    Person& person = people_[player];
    const double now = referee_.Tally.seconds;
    OnMishap(player, now + seconds);
    const OnlinePlayer& someone = party_[player];
    const GameControllerOnline* table = someone.Table();
    // One cut upon another, or upon a rejoin still under way, may well add up to more than a rejoin can
    // bridge.
    if (std::exchange(person.cut, std::nullopt) || !table || !table->IsUserReady || !someone.IsSeated() ||
        someone.Session()->Exit.HasLeftRoom || someone.Session()->Rejoin.TryReConnection ||
        seconds >= kShortCut) {
        return;
    }
    person.cut = Cut{.ends = now + seconds,
                     .room = someone.Session()->CustomRoomName,
                     .seat = table->MySeat(),
                     .deal = person.last_deal,
                     .hand = table->AllUsers.AllUser.at(table->MySeat()).UserCardList,
                     .last_step = person.last_step};
}

void RejoinWitness::Update() {
    for (int player = 0; player < std::ssize(people_); ++player) {
        const OnlinePlayer& someone = party_[player];
        const GameControllerOnline* table = someone.Table();
        // The room's settings, until the player leaves it.
        if (table && someone.Session()->Rooms.InRoom() && !someone.Session()->Exit.HasLeftRoom) {
            const qint64 prize = coin_rules::PrizeOf(someone.Session()->CurrentRoom());
            people_[player].entry =
                someone.Session()->Kind->custom ? coin_rules::CustomFee(prize) : coin_rules::kRandomFee;
            if (table->MyRoundTimer && people_[player].cut) CheckBack(player);
        }
    }
}

// Back at the table, with the cards it held less those played for it meanwhile, unless the bid winner has
// exchanged cards since.
void RejoinWitness::CheckBack(int player) {
    const OnlinePlayer& someone = party_[player];
    const MyServer& session = *someone.Session();
    Cut& cut = *people_[player].cut;
    if (referee_.Tally.seconds < cut.ends || someone.Phone.GetNetwork().IsCut() ||
        session.Rejoin.TryReConnection || session.Exit.HasLeftRoom || session.CustomRoomName != cut.room) {
        return;
    }
    const GameControllerOnline& table = *someone.Table();
    QString wrong;
    if (table.MySeat() != cut.seat) {
        wrong = QString("is in seat %1 instead of %2").arg(table.MySeat()).arg(cut.seat);
    } else if (people_[player].last_deal == cut.deal && table.IsUserReady &&
               StepsSince(cut.room, cut.last_step, Step::Exchange) == 0) {
        const Cards& hand = table.AllUsers.AllUser.at(cut.seat).UserCardList;
        const Cards& played = table.MyCardMemory.ThrowCardList;
        const auto held = [&](const MyCard& card) {
            return std::ranges::count(hand, card) + std::ranges::count(played, card) == 1;
        };
        const bool kept =
            std::ranges::all_of(cut.hand, held) && std::ranges::all_of(hand, [&](const MyCard& card) {
                return std::ranges::count(cut.hand, card) == 1;
            });
        if (!kept) {
            wrong = QString("holds [%1] where it held [%2] and [%3] have been played")
                        .arg(CardsText(hand), CardsText(cut.hand), CardsText(played));
        }
    }
    if (!wrong.isEmpty())
        referee_.Fail(referee_.Tally.stalled, player, "is back from a short cut and " + wrong);
    people_[player].cut.reset();
}

// Empty when the message is one that what went wrong for the player explains.
QString RejoinWitness::Unexplained(int player, const QString& text) {
    Person& person = people_[player];
    const std::optional<int> code = message::CodeOf(text);
    const std::optional<Cut> cut = std::exchange(person.cut, std::nullopt);
    // No message: the sign-in that the lobby began by itself covered it.
    if (text.isEmpty())
        return person.troubled ? QString() : "was sent away for no fault of its own, and signs in again";
    if (!code) return "is back in the lobby with a message of its own: " + text;
    // Too few coins send a player away whether or not a cut is being bridged.
    if (cut && *code != message::TooFewCoins) return ShortCutUnexplained(player, *cut, *code);
    if (*code == message::TooFewCoins) {
        const qint64 coins = party_[player].Phone.Statics().Coin;
        return coins < person.entry ? QString()
                                    : QString("has %1 coins and was sent away for too few").arg(coins);
    }
    if (*code == message::NoFreeSeat) return {};
    if ((IsAboutConnection(*code) || IsAboutIdling(*code)) && person.troubled) return {};
    return "was sent away for no fault of its own: " + text;
}

// A short cut in a match loses the seat only when the player missed more than the room can replay, or when
// the clock played for it too often.
QString RejoinWitness::ShortCutUnexplained(int player, const Cut& cut, int code) {
    const int deals = StepsSince(cut.room, cut.last_step, Step::Deal);
    const int cards = StepsSince(cut.room, cut.last_step, Step::Card);
    const auto& steps = steps_[cut.room];
    const int missed = steps.empty() ? 0 : steps.rbegin()->first - cut.last_step;
    if (code == message::HandMovedOn && deals > kMostDeals) return {};
    if (code == message::TurnPassedTwice && (cards > kMostCards || missed > kHistorySlots)) return {};
    if (code == message::MissedTwoTurns || code == message::MissedFivePlays) return {};
    // A room whose players are all away is empty, and closes: also when another's cut has yet to be noticed.
    const auto stays = [&](const OnlinePlayer& other) {
        return &other != &party_[player] && other.Table() && other.Session()->CustomRoomName == cut.room &&
               !other.Phone.GetNetwork().IsCut() && !other.Session()->Rejoin.TryReConnection &&
               !other.Session()->Exit.HasLeftRoom;
    };
    if (code == message::RoomClosed && std::ranges::none_of(party_.Players(), stays)) return {};
    return QString("lost its seat to a cut shorter than %1 s, with %2 deals and %3 cards missed: %4")
        .arg(kShortCut)
        .arg(deals)
        .arg(cards)
        .arg(message::TextOf(code).value_or(""));
}

}  // namespace koz::sim
