#pragma once

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/task.h"
#include "platform/outbox.h"

namespace koz {

class HttpClient;

// A person as a sign-in provider describes them.
struct ProviderProfile {
    static ProviderProfile FromJson(const QJsonObject& json);
    QJsonObject ToJson() const;

    QString id;  // Decimal digits.
    QString first_name;
    QString last_name;
    QString email;
    QString picture_url;

    QString Name() const { return first_name + ' ' + last_name; }
};

// What a provider hands out when a person has logged in.
struct ProviderGrant {
    ProviderProfile profile;
    QString id_token;      // Bound to the login's nonce, if it had one.
    QString access_token;  // Bound to no nonce.
    QString authorization_code;
};

// Stands where the providers' own login screens would: the player picks one of the server's test
// accounts, and the server issues its tokens. No password is ever asked for.
class TestAccountChooser {
public:
    struct Entry {
        ProviderProfile profile;
        QImage picture;  // Null until it has arrived.
    };

    TestAccountChooser(HttpClient& http, QString server);

    // Opens the chooser. Fails when the server is away or issues no test accounts; ends as cancelled when
    // the player closes it or another login takes its place.
    Task<ProviderGrant> Choose(const QString& provider, const QString& nonce = {});
    // Fresh tokens for an account that was chosen earlier.
    Task<ProviderGrant> Issue(const QString& provider, const QString& account_id, const QString& nonce = {});

    // What the chooser's screen shows and does.
    bool IsOpen() const { return !entries_.empty(); }
    QString Provider() const { return login_ ? login_->provider : QString(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    void Pick(int index);
    void Cancel();
    Event<> Changed;

    void Step(double dt) { outbox_.Step(dt); }

private:
    struct Login {
        QString provider;
        QString nonce;
        Task<ProviderGrant> task;
        QObject alive;
    };

    void Open(const QJsonArray& accounts);
    Task<ProviderGrant> Close();

    HttpClient& http_;
    QString server_;
    std::unique_ptr<Login> login_;
    std::vector<Entry> entries_;
    Outbox outbox_;
    QObject alive_;
};

}  // namespace koz
