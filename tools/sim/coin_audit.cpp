#include "sim/coin_audit.h"

#include <algorithm>

#include "online_table/game_controller_online.h"
#include "services/db_paths.h"
#include "session/my_server.h"
#include "sim/coin_rules.h"
#include "table/my_progress_menu.h"

namespace koz::sim {
namespace {

using namespace coin_rules;

constexpr qint64 kNewAccount = 5000;
constexpr std::array<qint64, 5> kGifts{250, 500, 1000, 2000, 2500};
// Stakes on both sides of the coin gates: the entry to a room, and the marks of a rich one.
constexpr std::array<qint64, 5> kStakes{1'000'000, 40'000, 1'500, 150'000, 8'000};
// The prize of a custom room that the simulated people open, which costs more than a random room.
constexpr qint64 kNewCustomRoomPrize = 2600;
constexpr double kRandomFeeDue = 40;  // After the countdown.

// A slow phone's wait ends a frame late, and a glance at it may come later still.
constexpr double kSlowestPhoneFrame = 0.5 + Party::kGlance;
constexpr double kCustomFeeOnPhone = 1 + kSlowestPhoneFrame;  // After the countdown.
// Longer than any coin change takes on a working network, the random room's wait included.
constexpr double kSteady = 60;
constexpr double kLookEvery = 2;
const QString kLeaveQuestion = "Ceza puanı uygulanacaktır";
const QString kHighBidNotice = "2 El yüksek batma cezası";
const QString kTooFewCoins = "yeterli puanınız yok";
const QString kHoppingWarning = "Çok sık oda değiştiriyorsunuz";

qint64 StakeOf(int player) { return kStakes[player % kStakes.size()]; }

bool AreGifts(qint64 coins, int count) {
    if (count <= 0) return coins == 0;
    return std::ranges::any_of(kGifts, [=](qint64 gift) { return AreGifts(coins - gift, count - 1); });
}

// The amount in a text that names one, read without its separators.
qint64 AmountIn(const QString& text) {
    QString digits;
    for (const QChar c : text.section("</color>", 0, 0)) {
        if (c.isDigit()) digits += c;
    }
    return digits.toLongLong();
}

// Awards and fees are the kinds of entry; an award's place is part of its reason.
QString KindOf(const QString& proc) { return proc.startsWith(kAward) ? kAward : proc; }

int PlaceOf(const TableSnapshot& table, int seat, bool partners) {
    const auto total = [&](int s) {
        const std::vector<int>& scores = table.seats.at(s).scores;
        return std::accumulate(scores.begin(), scores.end(), 0);
    };
    const int own = total(seat);
    const int seats = std::ssize(table.seats);
    // Partners score on two rows of four; the other two stay empty. A tie places the player first.
    if (partners) return 1 + (total((seat + 1) % seats) > own) + 2 * (own < 0);
    int place = 1;
    for (int other = 0; other < seats; ++other) place += other != seat && total(other) > own;
    return place;
}

}  // namespace

QString CoinAudit::Entry::ToText() const { return QString("%1 %2 in room %3").arg(proc).arg(val).arg(room); }

CoinAudit::CoinAudit(Party& party, Referee& referee)
    : party_(party), referee_(referee), books_(party.Players().size()) {
    for (int player = 0; player < std::ssize(party.Players()); ++player) {
        const qint64 coins = party.StoredCoins(party[player]);
        if (!AreGifts(coins - kNewAccount, 1)) Fail(player, QString("starts with %1 coins").arg(coins));
        party.SetCoins(party[player], StakeOf(player));
        party[player].Phone.GetEngine().SceneLoaded.Listen(
            this, [this, player](const QString&) { OnSceneLoaded(player); });
        party[player].BidTaken.Listen(this,
                                      [this, player](const OnlinePlayer::Bid& bid) { OnBid(player, bid); });
        // The question is written in between, as the phone takes the tap.
        party[player].LeaveTapped.Listen(this, [this, player] { OnLeaveTapped(player); });
        party[player].LeaveAsked.Listen(
            this, [this, player](const QString& question) { ReadLeaveQuestion(player, question); });
    }
    referee.StepSeen.Listen(this, [this](int player, const XRpcProc& step) { OnStep(player, step); });
    referee.TableSeen.Listen(this,
                             [this](int player, const TableSnapshot& table) { OnTable(player, table); });
    referee.ResultSeen.Listen(this,
                              [this](int player, const TableSnapshot& last) { OnResult(player, last); });
}

// For any room, or for the one that the player has just been refused.
bool CoinAudit::IsTooPoor(int player) {
    const OnlinePlayer& person = party_[player];
    const qsizetype read = std::exchange(books_[player].messages_read, person.Messages.size());
    const bool refused = !person.Messages.mid(read).filter(kTooFewCoins).isEmpty();
    return refused || person.Phone.Statics().Coin < CustomFee(kNewCustomRoomPrize);
}

void CoinAudit::Lend(int player, qint64 coins) {
    party_.AddCoins(party_[player], coins);
    books_[player].lent += coins;
    referee_.Trace(player, QString("is lent %1 coins").arg(coins));
}

void CoinAudit::Expect(int player, const QString& proc, qint64 val, bool certain) {
    Expect(player, party_[player].Session()->CustomRoomName, proc, val, certain);
}

void CoinAudit::Expect(int player, const QString& room, const QString& proc, qint64 val, bool certain) {
    const Entry entry{LoggedRoom(room), proc, val};
    (certain ? books_[player].expected : books_[player].maybe).push_back(entry);
    referee_.Trace(player, (certain ? "owes " : "may owe ") + entry.ToText());
}

// A table left behind takes its charges that are still waiting with it.
void CoinAudit::OnSceneLoaded(int player) {
    Book& book = books_[player];
    // The step that starts the fee's wait was seen up to a glance after the phone applied it.
    if (book.random_fee_due && Now() < *book.random_fee_due - Party::kGlance) book.random_fee_due.reset();
    if (!book.left_at) book.left_at = Now();
    SettleRandomFee(player, true);
    if (book.free_question && party_[player].Answers.size() > *std::exchange(book.free_question, {}))
        Fail(player, "is let go without a penalty that is due: " + party_[player].Answers.back().question);
    book.fee_charged = false;
    book.left_at.reset();
    book.countdown_at.reset();
    book.high_bids.Forget();
    book.hops.NewScene();
}

// Whoever leaves a random room before its fee falls due pays nothing; whoever stays pays it.
void CoinAudit::SettleRandomFee(int player, bool table_gone) {
    Book& book = books_[player];
    const MyServer* session = party_[player].Session();
    if (session && session->Exit.HasLeftRoom && !book.left_at) book.left_at = Now();
    if (!book.random_fee_due || (!table_gone && Now() < *book.random_fee_due + kSlowestPhoneFrame)) return;
    const bool stayed = !book.left_at || *book.left_at > *book.random_fee_due + kSlowestPhoneFrame;
    if (!book.left_at || *book.left_at > *book.random_fee_due - Party::kGlance)
        Expect(player, book.random_fee_room, kFee, -kRandomFee, stayed);
    book.random_fee_due.reset();
}

qint64 CoinAudit::Prize(int player) { return PrizeOf(party_[player].Session()->CurrentRoom()); }

void CoinAudit::OnStep(int player, const XRpcProc& step) {
    Book& book = books_[player];
    const bool custom = party_[player].Session()->Kind->custom;
    if (step.ProccesNumber == Step::Deal) {
        book.fee_charged = false;
        const MyServer& session = *party_[player].Session();
        if (session.Rooms.InRoom())
            book.hops.Deal(session.CurrentRoom(), session.Me().number, party_[player].Phone.Statics().Coin);
        referee_.Trace(player, "has sat down in " + book.hops.ToText());
    }
    if (step.ProccesNumber == Step::Countdown) book.hops.Countdown();
    if (custom && step.ProccesNumber == Step::Countdown && !std::exchange(book.fee_charged, true)) {
        Expect(player, kFee, -CustomFee(Prize(player)));
        book.countdown_at = Now();
    }
    if (!custom && step.ProccesNumber == Step::CountdownOver) {
        book.random_fee_due = Now() + kRandomFeeDue;
        book.random_fee_room = party_[player].Session()->CustomRoomName;
    }
}

void CoinAudit::OnResult(int player, const TableSnapshot& last) {
    const OnlinePlayer& person = party_[player];
    const RoomKind kind = *person.Session()->Kind;
    if (last.seats.empty()) return Fail(player, "saw a match end without a table");
    const int place = PlaceOf(last, person.Table()->MySeat(), kind.variant == Variant::Partners);
    Expect(player, kAward + QString::number(place), Award(kind, place, Prize(player)));
    books_[player].high_bids.Forget();
    books_[player].hops.NewMatch();
}

void CoinAudit::OnTable(int player, const TableSnapshot& table) {
    Book& book = books_[player];
    const OnlinePlayer& person = party_[player];
    const int seat = person.Table()->MySeat();
    book.high_bids.Note(table, seat, person.Session()->Kind->variant);
    book.scored = !table.seats.at(seat).scores.empty();
    if (!std::exchange(book.all_played, AllCardsPlayed(table)) && book.all_played) book.hops.HandOver();
}

// The question is written in between, as the phone takes the tap.
void CoinAudit::OnLeaveTapped(int player) {
    Book& book = books_[player];
    const bool nearly_full = NearlyFull(player);
    book.due_at_tap = IsPenaltyDue(player);
    book.high_bids_at_tap = book.high_bids.RecentAsTheTableMayHaveIt();
    book.hopping_as_asked = {book.hops.Hopping(nearly_full)};
    book.hops.AsksToLeave(nearly_full);
}

bool CoinAudit::NearlyFull(int player) const {
    const MyServer* session = party_[player].Session();
    return session && session->Rooms.InRoom() && RoomHopping::NearlyFull(session->CurrentRoom());
}

// The warning is read as the search shows it, or else once the player has closed it.
void CoinAudit::ReadHoppingWarnings(int player) {
    const OnlinePlayer& person = party_[player];
    Book& book = books_[player];
    const bool shown =
        person.Session()->Modal->IsActive() && person.Phone.Text("StatusText").contains(kHoppingWarning);
    if (!std::exchange(book.warning_shown, shown) && shown && !book.hops.Warned())
        Fail(player, "is warned of changing rooms too often after " + book.hops.ToText());
    for (; book.warnings_read < person.Messages.size(); ++book.warnings_read) {
        if (person.Messages[book.warnings_read].contains(kHoppingWarning)) book.hops.Warned();
    }
}

void CoinAudit::OnBid(int player, const OnlinePlayer::Bid& bid) {
    Book& book = books_[player];
    const Variant variant = party_[player].Session()->Kind->variant;
    referee_.Trace(player, QString("bids %1 with %2 coins among %3 people; %4")
                               .arg(bid.bid)
                               .arg(bid.coins)
                               .arg(bid.people)
                               .arg(book.high_bids.ToText()));
    const std::optional<qint64> fine = book.high_bids.Bid(bid.bid, variant, bid.coins, bid.people);
    if (!fine) return;
    Expect(player, kHighBid, -*fine);
    book.fines_to_tell.push_back(*fine);
}

void CoinAudit::Update() {
    for (int player = 0; player < std::ssize(books_); ++player) {
        OnlinePlayer& person = party_[player];
        if (!person.Session()) continue;
        if (person.Table()) SettleRandomFee(player, false);
        ReadHoppingWarnings(player);
        ReadAnswers(player);
        ReadAcceptances(player);
        // Signing in reads the balance from the database.
        if (!person.Table() && !person.Session()->Rooms.IsConnected()) books_[player].phone_only_leaves = 0;
        ReadMessages(player);
        // Not while a sign-in reads the balance, which would overwrite the phone's part of the loan.
        if (!person.Table() && person.RestsInLobby() && IsTooPoor(player))
            Lend(player, StakeOf(player) - std::min<qint64>(person.Phone.Statics().Coin, 0));
        if (Now() >= books_[player].next_look) CompareBalances(player);
    }
}

// A penalty that the prompt names is the one charged, and it is one of those that the balance allows.
void CoinAudit::ReadAnswers(int player) {
    const std::vector<OnlinePlayer::Answer>& answers = party_[player].Answers;
    for (Book& book = books_[player]; book.answers_read < answers.size(); ++book.answers_read) {
        const OnlinePlayer::Answer& answer = answers[book.answers_read];
        referee_.Trace(player,
                       QString("says yes to \"%1\" with %2 coins").arg(answer.question).arg(answer.coins));
        if (!answer.question.contains(kLeaveQuestion)) {
            // Agreeing to leave freely looks again at whether leaving costs a penalty.
            const std::optional<bool> nearly_full = std::exchange(book.nearly_full_at_question, {});
            if (nearly_full && answer.heard) book.hops.AsksToLeave(*nearly_full);
            continue;
        }
        const std::optional<int> tier =
            CheckLeavePenalty(player, answer.question, answer.coins_asking, answer.coins);
        if (tier && answer.heard) ++referee_.Tally.leaves[kLeaveTierNames.at(*tier)];
        const qint64 penalty = -AmountIn(answer.question);
        // A yes that the phone is not in its room to act on charges nothing, and the question stays.
        if (!answer.heard) continue;
        if (penalty == -kPhoneOnlyLeave) {
            ++book.phone_only_leaves;
            ++book.phone_only_leaves_seen;
        } else {
            Expect(player, kLeavePenalty, penalty);
        }
    }
}

// The penalty that the prompt names is the one that the balance, the recent high bid and the hopping make
// due. It is written between the looks at them: the tap, and each question up to the answer. Answers its
// tier.
std::optional<int> CoinAudit::CheckLeavePenalty(int player, const QString& question, qint64 coins_asking,
                                                qint64 coins) {
    const Book& book = books_[player];
    const qint64 penalty = -AmountIn(question);
    std::vector<int> high_bids = book.high_bids.RecentAsTheTableMayHaveIt();
    high_bids.insert(high_bids.end(), book.high_bids_at_tap.begin(), book.high_bids_at_tap.end());
    std::vector<bool> hopping = book.hopping_as_asked;
    if (hopping.empty()) hopping.push_back(book.hops.Hopping(NearlyFull(player)));
    for (const qint64 balance : {coins_asking, coins}) {
        const std::array<qint64, 4> prices = LeavePenalties(balance);
        for (const int high_bid : high_bids) {
            for (const bool hops : hopping) {
                const int tier = LeaveTierAfter(high_bid, hops);
                if (prices.at(tier) == penalty) return tier;
            }
        }
    }
    Fail(player, QString("was asked %1 to leave with %2 coins, where it %3")
                     .arg(penalty)
                     .arg(coins)
                     .arg(book.hops.ToText()));
    return std::nullopt;
}

// Leaving costs a penalty at least after a recent high bid that was not forgiven, and in a custom match that
// has taken its fee before its first hand is scored. Whether it costs one otherwise depends on more than the
// simulator keeps.
bool CoinAudit::IsPenaltyDue(int player) {
    const Book& book = books_[player];
    if (book.high_bids.Recent() > 0 || book.hops.Hopping(NearlyFull(player))) return true;
    const OnlinePlayer& person = party_[player];
    const bool in_match = person.Table() && person.Table()->IsUserReady;
    const bool fee_taken = book.countdown_at && Now() - *book.countdown_at > kCustomFeeOnPhone;
    return in_match && fee_taken && !book.scored && person.Session()->CurrentRoom().PlayerCount() >= 2;
}

// A question that names no penalty that is due may have been asked while the phone was out of its room, or
// before the penalty fell due; agreed to, it must ask again before the player goes.
void CoinAudit::ReadLeaveQuestion(int player, const QString& question) {
    Book& book = books_[player];
    book.free_question.reset();
    const bool nearly_full = NearlyFull(player);
    book.hopping_as_asked.push_back(book.hops.Hopping(nearly_full));
    book.nearly_full_at_question.reset();
    if (!question.contains(kLeaveQuestion) && party_[player].Session()->Rooms.IsConnected())
        book.nearly_full_at_question = nearly_full;
    if (question.contains(kLeaveQuestion) || !book.due_at_tap || !IsPenaltyDue(player)) return;
    book.free_question = party_[player].Answers.size();
}

// An invitation accepted at a table leaves it only as the leave button does, by the same question.
void CoinAudit::ReadAcceptances(int player) {
    const std::vector<OnlinePlayer::Acceptance>& acceptances = party_[player].Acceptances;
    std::map<QString, int>& counts = referee_.Tally.invitations;
    for (Book& book = books_[player]; book.acceptances_read < acceptances.size(); ++book.acceptances_read) {
        const OnlinePlayer::Acceptance& accepted = acceptances[book.acceptances_read];
        ++counts[accepted.at_table ? "at_table" : "in_lobby"];
        if (!accepted.at_table) continue;
        counts["in_match"] += accepted.in_match;
        counts["penalty_named"] += accepted.question.contains(kLeaveQuestion);
        ++counts[accepted.left ? "left" : "stayed"];
        if (accepted.left && accepted.question.isEmpty())
            Fail(player, "left its table for an invitation without the leave question");
    }
}

// The notice of a high-bid fine names the fine that is due.
void CoinAudit::ReadMessages(int player) {
    const OnlinePlayer& person = party_[player];
    Book& book = books_[player];
    const MyProgressMenu& modal = *person.Session()->Modal;
    const QString text = modal.IsActive() ? person.Phone.Text("StatusText") : QString();
    if (text.startsWith(kHighBidNotice) && !book.fine_shown) {
        const qint64 penalty = AmountIn(text.mid(kHighBidNotice.size()));
        if (book.fines_to_tell.empty()) {
            Fail(player, QString("is told of a high-bid fine of %1 that is not due").arg(penalty));
        } else if (const qint64 due = book.fines_to_tell.front(); penalty != due) {
            Fail(player, QString("is told of a high-bid fine of %1 where %2 is due").arg(penalty).arg(due));
        }
        if (!book.fines_to_tell.empty()) book.fines_to_tell.pop_front();
    }
    book.fine_shown = text.startsWith(kHighBidNotice);
}

void CoinAudit::CompareBalances(int player) {
    OnlinePlayer& person = party_[player];
    Book& book = books_[player];
    book.next_look = Now() + kLookEvery;
    const qint64 shown = person.Phone.Statics().Coin;
    const qint64 stored = party_.StoredCoins(person);
    const bool away = person.Phone.GetNetwork().IsCut() || !person.Session()->Rooms.IsConnected();
    if (away || shown != book.shown || stored != book.stored) book.steady_since = Now();
    book.shown = shown;
    book.stored = stored;
    if (Now() - book.steady_since < kSteady || Agree(player, shown, stored)) return;
    Fail(player, QString("shows %1 coins for long where the database holds %2").arg(shown).arg(stored));
    book.steady_since = std::numeric_limits<double>::infinity();  // Once for each disagreement.
}

// Only the price of leaving that the phone alone takes may part the two, until the next sign-in.
bool CoinAudit::Agree(int player, qint64 shown, qint64 stored) const {
    const Book& book = books_[player];
    const qint64 gap = stored - shown;
    return gap >= 0 && gap % kPhoneOnlyLeave == 0 && gap / kPhoneOnlyLeave <= book.phone_only_leaves;
}

void CoinAudit::Check() {
    for (int player = 0; player < std::ssize(books_); ++player) {
        CheckEntries(player);
        const OnlinePlayer& person = party_[player];
        const qint64 shown = person.Phone.Statics().Coin;
        const qint64 stored = party_.StoredCoins(person);
        if (!Agree(player, shown, stored))
            Fail(player,
                 QString("shows %1 coins at the end where the database holds %2").arg(shown).arg(stored));
    }
}

// Entry by entry: what is missing, and what is there that nothing explains.
void CoinAudit::CheckEntries(int player) {
    std::vector<Entry> expected = books_[player].expected;
    std::vector<Entry> logged;
    qint64 sum = 0;
    for (const QJsonObject& entry : party_.ScoreLog(party_[player])) {
        logged.push_back(
            {entry["room"].toString(), entry["proc"].toString(), entry["val"].toString().toLongLong()});
        sum += logged.back().val;
        ++referee_.Tally.entries[KindOf(logged.back().proc)];
    }
    referee_.Tally.entries["PhoneOnlyLeave"] += books_[player].phone_only_leaves_seen;
    std::sort(expected.begin(), expected.end());
    std::sort(logged.begin(), logged.end());
    std::vector<Entry> missing;
    std::vector<Entry> extra;
    std::set_difference(expected.begin(), expected.end(), logged.begin(), logged.end(),
                        std::back_inserter(missing));
    std::set_difference(logged.begin(), logged.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    for (const Entry& entry : books_[player].maybe) {
        if (const auto found = std::ranges::find(extra, entry); found != extra.end()) extra.erase(found);
    }
    for (const Entry& entry : missing) Fail(player, "lacks the entry " + entry.ToText());
    for (const Entry& entry : extra) Fail(player, "has an entry that nothing explains: " + entry.ToText());
    CheckBalance(player, sum);
}

void CoinAudit::CheckBalance(int player, qint64 logged) {
    const int gifts = GiftDays(player) - 1;
    referee_.Tally.entries["DailyGift"] += gifts + 1;
    const qint64 expected = StakeOf(player) + books_[player].lent + logged;
    const qint64 stored = party_.StoredCoins(party_[player]);
    if (!AreGifts(stored - expected, gifts)) {
        Fail(player, QString("has %1 coins where the score log makes it %2").arg(stored).arg(expected));
    }
}

int CoinAudit::GiftDays(int player) {
    const QString& user_id = party_[player].Phone.Statics().ServerUserId;
    const QJsonObject days = party_.GetWorld().Server().Read(db::kLoginRewards).toObject();
    return static_cast<int>(std::count_if(
        days.begin(), days.end(), [&](const QJsonValue& day) { return day.toObject().contains(user_id); }));
}

}  // namespace koz::sim
