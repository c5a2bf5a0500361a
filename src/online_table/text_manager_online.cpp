/*
 * Fills in what an online table writes around each seat: nickname, coins, photo and speech bubble.
 * The constructor gathers each seat's objects into `extras_`, whose indexes match those of
 * `seats_`, and the other methods turn a room player or a user into a position through `order_`
 * before they touch either list. The coins kept per seat are the base from which the entry fee is
 * later taken. A chat message goes to the seat's own bubble or, while `open_position_` names that
 * seat, to the one beside its open hand.
 */
#include "online_table/text_manager_online.h"

#include "core/coin_text.h"
#include "core/names.h"
#include "engine/engine.h"
#include "engine/markup.h"
#include "online_table/player_facts.h"
#include "online_table/seat_order.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "services/texts.h"
#include "session/my_server.h"
#include "table/my_tweener.h"

namespace koz {
namespace {

constexpr int kLongestSeatName = 12;
// Two characters are cut off a short name, so it needs at least three for something to remain.
constexpr int kShortestSplitName = 3;
// A waiting seat shows this text in any number format; a fee counts down from 5000.
constexpr float kWaitingSeatCoins = 5000;
const QString kWaitingSeatCoinText = "5.00K";

// Indexed by position: the fees of the first two seats travel one way, those of the other two the
// opposite way.
constexpr std::array<double, kMaxSeats> kFeeRise{40, 45, -45, -45};
constexpr double kFeeSeconds = 0.7;

constexpr double kBubblePopSeconds = 0.5;
constexpr double kBubbleStaySeconds = 3.5;

// Runs once the bubble has grown. With 0.5 seconds of growing, 3.5 of staying and 0.5 of
// shrinking, a message lasts 4.5 seconds.
void HideOneMessage(Object& bubble) {
    bubble.ScaleTo(0, kBubblePopSeconds)
        .Ease(QEasingCurve::InBack)
        .Delay(kBubbleStaySeconds)
        .OnComplete(&bubble, [&bubble] { bubble.Hide(); });
}

}  // namespace

TextManagerOnline::TextManagerOnline(Object& object, const SeatOrder& order, MyServer& server)
    : TextManager(object, server.Kind->Seats()),
      order_(order),
      server_(server),
      photos_(server.Gateway, server.Kind->Seats()) {
    // Object names count from 1 and positions from 0, so "CoinText1" under "Seat1" ends up in
    // `extras_[0]`.
    for (int number = 1; number <= std::ssize(seats_); ++number) {
        const Object& seat = Get("Seat" + QString::number(number));
        const auto named = [&](const char* pattern) { return seat.Find(QString(pattern).arg(number)); };
        extras_.push_back({named("CoinText%1"), named("ChatUser%1"), named("ChatUser%1Partner")});
    }
    HideAllChat();
}

QString TextManagerOnline::SplitPlayerName(const QString& name) {
    const bool has_surname = name.size() >= kShortestSplitName && name.contains(' ');
    // The qualifier matters: a plain `SplitPlayerName` would be this method calling itself.
    if (name.size() > kLongestSeatName || !has_surname) return koz::SplitPlayerName(name);
    // "Ali Can" has 7 characters, so `CutName` is given 5 and the two dots follow.
    return CutName(name, name.size() - 2) + "..";
}

int TextManagerOnline::PositionOf(const RoomPlayer& player) const {
    return order_.PositionOfUser(server_.SeatOf(player));
}

void TextManagerOnline::ClearTextOnline(const std::vector<int>& free_users) {
    for (const RoomPlayer& player : server_.CurrentRoom().players) {
        const int position = PositionOf(player);
        if (position == kNoSeat) continue;
        seats_[position].name->SetText(Literal(SplitPlayerName(player.nickname)));
        ShowCoins(position, CoinsOf(player));
        photos_.ShowPlayer(position, player);
    }
    // Comes after the players, so a seat found in both lists ends up as waiting. Each user here
    // must have a position, since `at` throws for an index outside the seats.
    for (const int user : free_users) {
        const int position = order_.PositionOfUser(user);
        seats_.at(position).name->SetText("Bekleniyor");
        // The number is stored along with the text because `AnimateCoinDown` charges waiting seats
        // too: a fee of 500 leaves 4500.
        extras_[position].coins = kWaitingSeatCoins;
        ClearCoinText(position, kWaitingSeatCoinText);
        photos_.LoadPhotoRobot(position);
    }
    for (const SeatObjects& seat : seats_) seat.line->SetText({});
    ClearTrump();
}

void TextManagerOnline::ShowRobotIcon(int position, int seat, int gender) {
    photos_.ShowDrawing(position, AvatarOf(seat, gender));
}

void TextManagerOnline::LoadPhotoCustom(int user) {
    const int position = order_.PositionOfUser(user);
    if (position != kNoSeat) photos_.LoadPhotoRobot(position);
}

void TextManagerOnline::ShowCoins(int position, float coins) {
    extras_[position].coins = coins;
    ClearCoinText(position, AbbreviateNumber(coins));
}

// Blanks nothing: it reads the players' coins from the room again, replacing what
// `AnimateCoinDown` left on show. Waiting seats keep their amount.
void TextManagerOnline::ClearAllCoin() {
    for (const RoomPlayer& player : server_.CurrentRoom().players) {
        if (const int position = PositionOf(player); position != kNoSeat)
            ShowCoins(position, CoinsOf(player));
    }
}

void TextManagerOnline::AnimateCoinDown(float amount) {
    for (int position = 0; position < std::ssize(extras_); ++position) {
        SeatExtras& seat = extras_[position];
        Object& fee = GetEngine().Instantiate("online/FloatingFee.qml", seat.coin_text);
        fee.SetText(FormatCoins(-qRound64(amount)));
        TraceCoins("In", seat.coins, amount);
        // `seat` is a reference into `extras_`, so the trace after this line sees the balance with
        // the fee already taken.
        ShowCoins(position, seat.coins - amount);
        TraceCoins("Last", seat.coins, amount);
        MyTweener::TextDoMoveYWithDelete(fee, kFeeRise[position], kFeeSeconds, fee);
    }
}

void TextManagerOnline::TraceCoins(const QString& step, float coins, float fee) const {
    // The fee is logged in the unit of the abbreviated balance: where the multiplier is 1000, a
    // fee of 500 is written as 0.5.
    const AbbreviatedCoins shown = ToDictionary(coins);
    const float multiplier = ParseAbbreviated("1" + shown.Pair);
    server_.Gateway.GetPlatform().Crashes.Breadcrumb(
        QString("%1 %2 %3 %4").arg(step, shown.Number).arg(fee / multiplier).arg(multiplier));
}

void TextManagerOnline::ShowChatMessage(int who, const QString& message, bool is_position) {
    const int position = is_position ? who : order_.PositionOfUser(who);
    // Also drops the message of a user who has no position at this table.
    if (position < 0 || position >= std::ssize(extras_)) return;
    const SeatExtras& seat = extras_[position];
    Object& bubble = position == open_position_ ? *seat.partner_bubble : *seat.bubble;
    bubble.SetText(message);
    // A seat at the side speaks beside itself rather than below while the middle holds a message.
    bubble.Set("middleTaken", GetEngine().Find("MessagePanel") != nullptr);
    bubble.Show();
    // The last message may still be staying or shrinking. Left running, its tween would go on to
    // hide the bubble under the new text.
    bubble.KillTweens();
    bubble.ScaleTo(1, kBubblePopSeconds).Ease(QEasingCurve::OutBack).OnComplete(this, [&bubble] {
        HideOneMessage(bubble);
    });
}

void TextManagerOnline::ChangeChatUserBoxForPartner(int position) {
    open_position_ = position;
    Object* bubble = extras_.at(position).partner_bubble;
    // An active bubble may be in the middle of a message, so it keeps its size.
    if (!bubble || bubble->IsActive()) return;
    bubble->SetScale(0);
    bubble->Show();
}

void TextManagerOnline::HideAllChat() {
    for (const SeatExtras& seat : extras_) seat.bubble->Hide();
}

}  // namespace koz
