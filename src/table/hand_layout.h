#pragma once

#include "table/fan.h"
#include "table/table_card.h"

namespace koz {

class GameContext;

// Turns the dealt hands into card objects. The local hand is fanned in two rows at the bottom; the others
// wait outside the screen, each beyond its seat's edge. Seats count from 0, and the controller's
// `NetWorkUserID` says which is the local one.
class GetUserCard : public Component {
public:
    static constexpr int kEverySeat = -1;

    // `slot_one` cards of a full hand lie in the first, upper row.
    GetUserCard(Object& object, int slot_one);

    // Makes the objects of one hand, or of all, anew; then the local hand fans out.
    void CardGeneratePos(int seat, bool begin_sound);
    // Moves a hand's cards to their homes.
    void ReFirstPos(int seat, double seconds, bool begin_sound);
    // Counts a played card out of its row.
    void LeaveRow(const TableCard& card);
    // Closes the gap that it left.
    void ReTransform(int seat, double seconds);

    // Brings another seat's hand onto the screen and moves the trick's spots out of its way. The hand across
    // comes down to its height divided by `top_divisor`, or as far as its seat's name needs.
    void OpenHand(int seat, double top_divisor);
    void MakeRoomForOpenHand(int position);
    bool IsOnScreen(int seat) const;

    // A card taken up in the exchange, `sort` counting from 1: a picture only, until the hand is made anew.
    Object& AddCard(const MyCard& card, int sort);
    // The undealt cards, face down: "Null1" to "Null4".
    void CreateNullCard();
    void DeleteNullCard();
    void ChangeAllCardImage();

    // Null when the card has no object.
    TableCard* CardOf(const MyCard& card) const;
    TableCard* CardNamed(const QString& name) const;
    // The objects of the cards that a seat still holds, by suit and value.
    std::vector<TableCard*> HandOf(int seat) const;
    Object& GetMyUser(int seat) const { return *hands_.at(seat).root; }
    // Destroys every hand.
    void DeleteAllUser();

    // Where the first card of the exchange is shown, and how far apart the others follow.
    double ExchangeLeft = -0.7;
    double ExchangeStep = 0.467;

private:
    enum class Side { Bottom, Right, Top, Left };
    struct Hand {
        Object* root = nullptr;
        std::array<Object*, 2> rows{};
        std::array<int, 2> counts{};  // Cards left in each row.
        bool open = false;
        double fit = 1;  // How much smaller than the others the cards of an open hand at the side lie.
    };

    void Awake() override;
    Side SideOf(int seat) const;
    Cards SortedCards(int seat) const;
    Object& CreateCard(const QString& name, const Sprite& face, int order, Object* parent);
    void CreateHand(int seat);
    void PlaceHand(int seat);
    void AssignHomes(int seat);

    GameContext* table_ = nullptr;
    const int slot_one_;
    std::array<Hand, kMaxSeats> hands_;
    std::array<QPointer<TableCard>, kDeckSize> cards_;
    CardObjects null_cards_;
};

// The object's name of the face-down card `number`, counted from 1.
QString NullCardName(int number);

}  // namespace koz
