/*
 * Turns the steps of a match into room properties and back. On the way out, RoomWrite gathers the
 * new values along with those the room must still hold, and SenkronHistory and MyStringSerialize
 * become JSON text. On the way in, ReadSteps uses the start time to choose between the timed and
 * the untimed reader.
 */
#include "session/steps.h"

#include <QJsonDocument>

namespace koz {
namespace {

const QString kExchangeList = "Values";

QString Compact(const QJsonDocument& document) {
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

// Wrapped in an array, the text is escaped by Qt; cutting off the two brackets then leaves a JSON
// string with its quotes.
QString Quoted(const QString& text) { return Compact(QJsonDocument(QJsonArray{text})).sliced(1).chopped(1); }

QJsonObject ParseObject(const QString& json) { return QJsonDocument::fromJson(json.toUtf8()).object(); }

// A missing key or a value that is not a string reads as empty text, which toInt rejects, so both
// give nullopt.
std::optional<int> ReadDecimal(const QJsonObject& object, const QString& key) {
    bool ok = false;
    const int number = object.value(key).toString().toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// Empty for anything but a whole number.
QString DecimalText(const Properties& change, const QString& key) {
    const auto number = ReadInt(change, key);
    return number ? QString::number(*number) : QString();
}

// Steps come out in this order whatever the change holds: bids by seat, trump, exchange, the card
// of the lowest slot present, then the phase. All of them carry the same id.
std::vector<XRpcProc> ReadTimedSteps(const Properties& change, int id) {
    std::vector<XRpcProc> steps;
    for (int seat = 1; seat <= kMaxSeats; ++seat) {
        const QString key = room_key::Bid(seat);
        if (change.contains(key)) steps.push_back({id, Step::Bid, DecimalText(change, key), seat});
    }
    if (change.contains(room_key::Trump))
        steps.push_back({id, Step::Trump, DecimalText(change, room_key::Trump)});
    if (change.contains(room_key::Exchange)) {
        steps.push_back({id, Step::Exchange, ReadText(change, room_key::Exchange)});
    }
    for (int slot = 0; slot <= kLastCardSlot; ++slot) {
        const QString key = room_key::Card(slot);
        if (!change.contains(key)) continue;
        steps.push_back({id, Step::Card, ReadText(change, key)});
        break;
    }
    const Step phase = StepOf(change);
    if (phase == Step::Countdown || phase == Step::BiddingBegins || phase == Step::AskRematch) {
        steps.push_back({id, phase});
    }
    return steps;
}

std::vector<XRpcProc> ReadUntimedSteps(const Properties& change, int id) {
    switch (StepOf(change)) {
        case Step::CountdownOver: return {{id, Step::CountdownOver}};
        case Step::Deal:
            return {{id, Step::Deal, ReadText(change, room_key::Deck),
                     ReadInt(change, room_key::FirstBidder).value_or(kNoSeat)}};
        default: return {};
    }
}

}  // namespace

// Written by hand because QJsonObject would sort the fields.
QString SenkronHistory::ToJson() const {
    // One arg call fills all four places in a single pass, so a %1 inside V is not taken for a
    // placeholder. V brings its own quotes.
    return QString(R"({"S":%1,"P":"%2","V":%3,"U":"%4"})")
        .arg(QString::number(S), QString::number(static_cast<int>(P)), Quoted(V), QString::number(U));
}

std::optional<SenkronHistory> SenkronHistory::FromJson(const QString& json) {
    const QJsonObject object = ParseObject(json);
    const auto sequence = ReadInt(object, "S", 0);
    const auto code = ReadDecimal(object, "P");
    const auto seat = ReadDecimal(object, "U");
    if (!sequence || !code || !seat || !object.value("V").isString()) return std::nullopt;
    return SenkronHistory{*sequence, StepFromCode(*code), ReadText(object, "V"), *seat};
}

QString MyStringSerialize::ToJson() const {
    return Compact(QJsonDocument(QJsonObject{{kExchangeList, QJsonArray::fromStringList(Values)}}));
}

std::optional<MyStringSerialize> MyStringSerialize::FromJson(const QString& json) {
    const QJsonValue list = ParseObject(json).value(kExchangeList);
    if (!list.isArray()) return std::nullopt;
    MyStringSerialize exchange;
    // An empty array is an exchange of no cards, but a single entry that is not a string rejects
    // the whole list.
    for (const QJsonValue& name : list.toArray()) {
        if (!name.isString()) return std::nullopt;
        exchange.Values.append(name.toString());
    }
    return exchange;
}

void RoomWrite::SetStep(const Properties& room, const SenkronHistory& entry) {
    // Slots run from 1 to kHistorySlots. A stored 3 gives 4; a stored kHistorySlots lies past the
    // range read here, counts as 0 and gives 1 again.
    const int slot = ReadInt(room, room_key::HistorySlot, 0, kHistorySlots - 1).value_or(0) + 1;
    changes[room_key::StepCode] = static_cast<int>(entry.P);
    changes[room_key::Sequence] = entry.S;
    changes[room_key::HistorySlot] = slot;
    changes[room_key::History(slot)] = entry.ToJson();
    // Entry 8 expects the room to show 7, so of two clients that both write 8, the later one
    // fails.
    expected[room_key::Sequence] = entry.S - 1;
}

void RoomWrite::SetMove(const Properties& room, const QString& key, const QJsonValue& value) {
    changes[key] = value;
    // Null stands for a key that the room does not have yet.
    expected[key] = room.contains(key) ? room.value(key) : QJsonValue::Null;
}

std::vector<XRpcProc> ReadSteps(const Properties& change, int id) {
    auto steps =
        ReadNumber(change, room_key::StartTime) ? ReadTimedSteps(change, id) : ReadUntimedSteps(change, id);
    if (steps.empty() && IsStep(change)) steps.push_back({id, Step::None});
    return steps;
}

}  // namespace koz
