// koz-sim offline: robots in every seat of the real offline table, and one JSON line for each hand.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>

#include "harness/autoplay.h"
#include "sim/commands.h"
#include "table/game_controller.h"
#include "table/options.h"
#include "table/robot_play.h"

namespace koz::sim {
namespace {

// Lists the IMG number of each card, in the order in which the cards are held.
QJsonArray DeckIndexes(const Cards& cards) {
    QJsonArray indexes;
    for (const MyCard& card : cards) indexes.append(card.IMG);
    return indexes;
}

// A JSON object with its keys in the given order, which QJsonObject would sort.
std::string Line(std::initializer_list<std::pair<QString, QJsonValue>> members) {
    // Each member becomes an object of its own, such as {"winner":2}, and loses its outer braces.
    // The pieces are then joined by commas inside one new pair, which keeps the order of the call.
    QByteArrayList texts;
    for (const auto& member : members)
        texts << QJsonDocument(QJsonObject{member}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
    return '{' + texts.join(',').toStdString() + "}\n";
}

// Watches a table and prints each hand when it has been scored.
class HandLog : public QObject {
public:
    // A hand passes through three signals: the deal stores the cards and clears the bids, each bid
    // fills in its seat, and the score prints the line. The deal has to come first, because it
    // gives bids_ one place per seat and at() throws without it.
    HandLog(GameController& table, std::ostream& out) : table_(table), out_(out) {
        table.HandDealt.Listen(this, [this] { NoteDeal(); });
        table.MyRobotPlayer->BidMade.Listen(this,
                                            [this](int seat, const RobotBid& bid) { bids_.at(seat) = bid; });
        table.HandScored.Listen(this, [this] { Print(); });
    }

private:
    void NoteDeal() {
        // The cards are copied at the deal, so the printed line shows the full hands whatever play
        // does to the lists afterwards.
        hands_ = {};
        for (const MyUserStr& player : table_.AllUsers.AllUser)
            hands_.append(DeckIndexes(player.UserCardList));
        undealt_ = DeckIndexes(table_.AllCard.RandomCardList);
        bids_.assign(hands_.size(), {});
    }

    void Print() {
        QJsonArray bids;
        // A seat that announced no bid since the deal shows the value of a default RobotBid; one
        // that bid more than once shows its last bid.
        for (const RobotBid& bid : bids_) bids.append(bid.value);
        QJsonArray scores;
        for (const ScoreTable& row : table_.MyCardMemory.MyScoreTable) {
            // The last value of a row is its newest score. Rows without any score are skipped, so
            // the array may be shorter than the number of seats.
            if (!row.Value.empty()) scores.append(row.Value.back());
        }
        // The winner is also the index into bids_ below: the buried cards are read from the
        // winning seat's own bid, and at() throws if the number is no seat.
        const int winner = table_.MyRules.RealGameOwner;
        out_ << Line({{"variant", int(table_.MyRules.GameType)},
                      {"style", int(table_.MyRules.TrumpStyle)},
                      {"first_bidder", table_.Statics.SideUser},
                      {"hands", hands_},
                      {"undealt", undealt_},
                      {"bids", bids},
                      {"winner", winner},
                      {"trump", table_.Statics.TrumpCard},
                      {"buried", DeckIndexes(bids_.at(winner).buried)},
                      {"plays", DeckIndexes(table_.MyCardMemory.ThrowCardList)},
                      {"scores", scores}});
    }

    GameController& table_;
    std::ostream& out_;
    QJsonArray hands_;
    QJsonArray undealt_;
    std::vector<RobotBid> bids_;
};

void Describe(options::options_description& description) {
    // The style has no default value, so that Run can tell by count() whether it was given. The
    // variant and the seed have one and can be read without asking.
    description.add_options()("variant",
                              options::value<std::string>()->value_name("NAME")->default_value("Ihale"),
                              "Ihale, Esli, KozMaca or Gommeli")(
        "style", options::value<int>()->value_name("0|1|2"),
        "when a trump may lead: once broken, also with A-K-Q, or always; by default as in the options")(
        "seed", options::value<quint32>()->value_name("N")->default_value(1),
        "the same seed plays the same hands");
    AddCount(description, "hands", 7, "hands to play");
}

void Run(const options::variables_map& arguments) {
    // An unknown name ends the command here, before any world is built.
    const std::optional<Variant> variant = VariantNamed(arguments["variant"].as<std::string>());
    if (!variant) throw options::error("--variant takes Ihale, Esli, KozMaca or Gommeli");

    World world(arguments["seed"].as<quint32>());
    AppOptions app_options = world.OptionsFor("robots");
    app_options.autoplay = true;
    Player& player = world.Start(app_options);
    if (arguments.count("style")) {
        const int style = arguments["style"].as<int>();
        if (style < 0 || style > int(TrumpLead::Free)) throw options::error("--style takes 0, 1 or 2");
        // Both settings get the same index, so the style holds with and without partners. They are
        // written before the table opens; without the option they stay as they are.
        for (const auto& setting : {option::TrumpStyle, option::TrumpStylePartner})
            setting.SetIndex(player.Settings(), style);
    }

    GameController& table = OpenOfflineTable(player, *variant);
    const HandLog log(table, std::cout);
    table.StartNewGame({}, {});  // The table dealt its first hand before the log was listening.
    // Lines already printed stay in the output if play stops early; the exception then carries the
    // reason out of the command.
    const Outcome played = AutoplayHands(player, arguments["hands"].as<int>());
    if (!played) throw std::runtime_error(played.error.toStdString());
}

}  // namespace

const Command kOffline{"offline", "lets robots play at the offline table", Describe, Run};

}  // namespace koz::sim
