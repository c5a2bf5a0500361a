#include "services/web/web_request.h"

#include <QJsonDocument>

#include "engine/engine.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "table/my_progress_menu.h"

namespace koz {

// Member by member, since a QJsonObject sorts its keys.
QString EncodeRecord(std::initializer_list<std::pair<const char*, QString>> members) {
    QByteArrayList written;
    for (const auto& [name, value] : members) {
        const QByteArray object = QJsonDocument(QJsonObject{{name, value}}).toJson(QJsonDocument::Compact);
        written << object.sliced(1, object.size() - 2);
    }
    return QByteArray('{' + written.join(',') + '}').toBase64();
}

QString MySendObject::Encode() const {
    return EncodeRecord({{"UserId", UserId},
                         {"Proccess", Proccess},
                         {"Value", Value},
                         {"RoomName", RoomName},
                         {"GameCount", GameCount},
                         {"Key", Key},
                         {"KeyTwo", KeyTwo}});
}

std::optional<QJsonObject> ParseReply(const QString& body) {
    const QJsonDocument reply = QJsonDocument::fromJson(body.toUtf8());
    return reply.isObject() ? std::optional(reply.object()) : std::nullopt;
}

QString WebAddress(const MyFireBaseAction& gateway, const QString& page) {
    return gateway.GetPlatform().Settings.server + page;
}

QString WebAddress(const MyFireBaseAction& gateway, const QString& page, int version) {
    return WebAddress(gateway, page) + "?version=" + QString::number(version) +
           "&type=" + MyFireBaseAction::MyDeviceType;
}

QString SigningCode(const MyFireBaseAction& gateway) {
    return gateway.GetEngine().GetConfig().Text("web/signing_code");
}

void ShowAwardProgress(const MyFireBaseAction& gateway) {
    MyProgressMenu* modal = gateway.Modal();
    if (!modal) return;
    modal->ClearBar();
    modal->StartBar(MyProgressMenu::kFullBar, 4, "Puan Gönderiliyor", BarTag::Idle);
    modal->ShowInvisibleButton();
}

}  // namespace koz
