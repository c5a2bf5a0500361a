#pragma once

#include <QJsonObject>
#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

// How records travel to the web service: in the address of a GET request.
namespace koz {

class MyFireBaseAction;

// Base64 of a JSON object whose members keep the order given. It goes into the address unescaped.
QString EncodeRecord(std::initializer_list<std::pair<const char*, QString>> members);

// The record of a log upload or a coin request.
struct MySendObject {
    QString UserId{};
    QString Proccess{};
    QString Value{};
    QString RoomName{};
    QString GameCount{};
    QString Key{};
    QString KeyTwo{};

    QString Encode() const;
};

// Nothing unless `body` is a JSON object.
std::optional<QJsonObject> ParseReply(const QString& body);

// A page of the web service, with the start of its query if it has one.
QString WebAddress(const MyFireBaseAction& gateway, const QString& page);
// The same, for the pages that are told the version and the kind of device.
QString WebAddress(const MyFireBaseAction& gateway, const QString& page, int version);
// Shared with the web service.
QString SigningCode(const MyFireBaseAction& gateway);

// The modal while an award is on its way. A tap anywhere closes it.
void ShowAwardProgress(const MyFireBaseAction& gateway);

}  // namespace koz
