/*
 * Orders the 52 cards, by chance or from a deal string, and deals them into new player records.
 * One of the deck's Init methods must fill it before a dealer takes hands, and dealing uses it up.
 * DrawDealString repeats shuffle and deal until the hands pass Control; a deck ordered by its text
 * gives the same hands again through InitOnline.
 */
#include "core/deck.h"

#include <QRandomGenerator>
#include <algorithm>
#include <bitset>

#include "core/variant.h"

namespace koz {
namespace {

constexpr QChar kDealSeparator = u'_';

MyCard TakeAt(Cards& cards, int position) {
    const MyCard card = cards.at(position);
    cards.erase(cards.begin() + position);
    return card;
}

MyCard TakeRandom(Cards& cards, QRandomGenerator& random) {
    return TakeAt(cards, random.bounded(static_cast<int>(cards.size())));
}

Players Deal(int seat_count, const NameList& names, Cards& deck, auto take_card) {
    const VariantInfo& three_seats = InfoOf(Variant::ThreeSeats);
    const int hand_size = seat_count == three_seats.seats ? three_seats.hand_size : kSuitSize;
    Players players;
    // Stops early when the deck cannot fill a whole hand, so there may be fewer records than
    // seats.
    for (int user = 1; user <= seat_count && std::ssize(deck) >= hand_size; ++user) {
        Cards hand;
        for (int position = 0; position < hand_size; ++position) {
            MyCard& card = hand.emplace_back(take_card(deck));
            // Id changes from deck index to hand position; IMG keeps the deck index.
            card.Id = position;
            card.UserId = user;
        }
        players.push_back({.Id = user, .Name = names.GetUserName(user - 1), .UserCardList = std::move(hand)});
    }
    return players;
}

}  // namespace

void CardList52::Init(QRandomGenerator& random) {
    Cards ordered;
    for (int index = 0; index < kDeckSize; ++index) ordered.push_back(MyCard::FromIndex(index));
    RandomCardList.clear();
    while (!ordered.empty()) RandomCardList.push_back(TakeRandom(ordered, random));
}

bool CardList52::Init(const QString& deal_string) {
    Cards cards;
    std::bitset<kDeckSize> seen;
    for (const QStringView item : QStringView(deal_string).tokenize(kDealSeparator)) {
        // DealString ends with a separator, which leaves an empty last item.
        if (item.trimmed().isEmpty()) continue;
        bool is_number = false;
        const int index = item.trimmed().toInt(&is_number);
        // The range is tested first because seen[index] needs an index below 52.
        if (!is_number || index < 0 || index >= kDeckSize || seen[index]) return false;
        seen.set(index);
        cards.push_back(MyCard::FromIndex(index));
    }
    // Duplicates were refused above, so a full set means exactly 52 cards. The deck is untouched
    // until here.
    if (!seen.all()) return false;
    RandomCardList = std::move(cards);
    return true;
}

QString CardList52::DealString() const {
    QString text;
    for (const MyCard& card : RandomCardList) text += QString::number(card.IMG) + kDealSeparator;
    return text;
}

MyCard CardList52::Exchange(MyUserStr& player, int position) {
    MyCard& card = player.UserCardList.at(position);
    // An empty deck throws here, before the hand changes. The replaced card does not return to the
    // deck.
    card = TakeAt(RandomCardList, 0);
    card.UserId = player.Id;
    return card;
}

QString DrawDealString(QRandomGenerator& random) {
    CardList52 deck;
    PlayerRandom dealer;
    QString deal_string;
    do {
        deck.Init(random);
        // Taken before the deal, which removes the cards from the deck.
        deal_string = deck.DealString();
        dealer.InitOnline(kMaxSeats, deck);
    } while (!dealer.Control());
    return deal_string;
}

QString CardSheetName(int card_list_type, QSize screen) {
    if (card_list_type != 0) return "NewCardSmall";
    constexpr QSize kSmallScreen(640, 960);
    // True when neither side exceeds the bounds: 960 x 640 fits the transposed size, while 800 x
    // 800 fits neither and gets MyCard2.
    const auto fits = [&](QSize bounds) { return screen.boundedTo(bounds) == screen; };
    return fits(kSmallScreen) || fits(kSmallScreen.transposed()) ? "MyCard3" : "MyCard2";
}

void PlayerRandom::Init(int seat_count, CardList52& deck, QRandomGenerator& random) {
    AllUser = Deal(seat_count, MyUserNameList, deck.RandomCardList,
                   [&](Cards& cards) { return TakeRandom(cards, random); });
}

void PlayerRandom::InitOnline(int seat_count, CardList52& deck) {
    AllUser =
        Deal(seat_count, MyUserNameList, deck.RandomCardList, [](Cards& cards) { return TakeAt(cards, 0); });
}

bool PlayerRandom::Control() const {
    return std::ranges::all_of(AllUser, IsFoundBiggerThanTen, &MyUserStr::UserCardList);
}

}  // namespace koz
