#pragma once

#include <QJsonObject>

#include "engine/component.h"
#include "services/older/older_auth.h"

namespace koz {

// The web requests with which the older sign-in checked the version and loaded the player. It needs the
// lobby's menu and modal.
class ForceUpdateOnline : public Component {
public:
    ForceUpdateOnline(Object& object, MyFireBaseAction& gateway, OlderSignIn& paths)
        : Component(object), gateway_(gateway), paths_(paths) {}

    void CheckUpdate(const OlderProfile& profile);
    void SendUserInfo(const OlderProfile& profile);
    void CheckUserInfo(const OlderProfile& profile);

    QString MyUpdateLink;

private:
    void OnVersionAnswer(const OlderProfile& profile, const Result<QString>& answer);
    void ApplyVersion(const OlderProfile& profile, const QJsonObject& reply);
    void ApplyUserInfo(const OlderProfile& profile, const QJsonObject& info);
    void OfferGiftBalance(qint64 coins);
    void SetBalance(qint64 coins) const;
    void OfferRetry(const QString& message);
    void BindContinue();
    Task<QString> RequestAbout(const char* page, const OlderProfile& profile) const;
    QString CodeOf(const OlderProfile& profile) const;

    MyFireBaseAction& gateway_;
    OlderSignIn& paths_;
};

}  // namespace koz
