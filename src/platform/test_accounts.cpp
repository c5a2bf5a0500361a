/*
 * Runs one interactive login at a time over the server's test accounts. Choose fetches the list,
 * Open turns it into entries and asks for their pictures, and Pick or Cancel ends the login;
 * Changed tells the screen to look again. Each login has its own guard object, so destroying the
 * login drops the list and picture answers still under way. Issue stands apart from that state and
 * also serves providers that renew a remembered account.
 */
#include "platform/test_accounts.h"

#include "platform/http_client.h"

namespace koz {
namespace {

constexpr qsizetype kMaxEntries = 20;

Failure Cancelled() { return {Failure::kCancelled, "No account was chosen."}; }

}  // namespace

ProviderProfile ProviderProfile::FromJson(const QJsonObject& json) {
    // Filled by position, so the order must follow the fields of ProviderProfile. A missing key or
    // one that is not text gives an empty string.
    return {json["id"].toString(), json["first_name"].toString(), json["last_name"].toString(),
            json["email"].toString(), json["picture_url"].toString()};
}

// The keys must match those in FromJson: FacebookLogin stores this object and reads it back after
// a restart.
QJsonObject ProviderProfile::ToJson() const {
    return {{"id", id},
            {"first_name", first_name},
            {"last_name", last_name},
            {"email", email},
            {"picture_url", picture_url}};
}

TestAccountChooser::TestAccountChooser(HttpClient& http, QString server)
    : http_(http), server_(std::move(server)) {}

Task<ProviderGrant> TestAccountChooser::Choose(const QString& provider, const QString& nonce) {
    // Ends the login still open, so its task gets an answer before login_ is replaced.
    Cancel();
    login_ = std::make_unique<Login>();
    login_->provider = provider;
    login_->nonce = nonce;
    http_.GetJson(server_ + "/test-accounts?provider=" + provider)
        .Then(&login_->alive, [this](const Result<QJsonObject>& answer) {
            if (answer.failure) return Close().Fail(*answer.failure);
            Open(answer.value["accounts"].toArray());
        });
    return login_->task;
}

Task<ProviderGrant> TestAccountChooser::Issue(const QString& provider, const QString& account_id,
                                              const QString& nonce) {
    Task<ProviderGrant> task;
    http_
        .PostJson(server_ + "/test-accounts/token",
                  {{"provider", provider}, {"id", account_id}, {"nonce", nonce}})
        .Then(&alive_, [task](const Result<QJsonObject>& answer) {
            const QJsonObject& grant = answer.value;
            task.Settle(
                {{ProviderProfile::FromJson(grant["profile"].toObject()), grant["id_token"].toString(),
                  grant["access_token"].toString(), grant["authorization_code"].toString()},
                 answer.failure});
        });
    return task;
}

void TestAccountChooser::Pick(int index) {
    // Also covers a closed chooser: without entries no index is in range, so login_ is set below.
    if (index < 0 || index >= std::ssize(entries_)) return;
    const auto issued = Issue(login_->provider, entries_[index].profile.id, login_->nonce);
    // Issue has already read the entry and the nonce, which Close discards. The chooser closes at
    // once, and the player's task settles when the tokens arrive.
    issued.Then(&alive_, [task = Close()](const Result<ProviderGrant>& grant) { task.Settle(grant); });
}

void TestAccountChooser::Cancel() {
    // Close runs while the capture is built, so its Changed is posted ahead of the failure.
    if (login_) outbox_.Post([task = Close()] { task.Fail(Cancelled()); });
}

void TestAccountChooser::Open(const QJsonArray& accounts) {
    if (accounts.isEmpty())
        return Close().Fail({http_error::kBadAnswer, "The server lists no test account."});
    // Of 25 accounts the first 20 are shown. Entries start out empty, so index is also the
    // position of the new entry.
    for (qsizetype index = 0; index < std::min(accounts.size(), kMaxEntries); ++index) {
        entries_.push_back({ProviderProfile::FromJson(accounts[index].toObject()), {}});
        http_.GetImage(entries_.back().profile.picture_url)
            .Then(&login_->alive, [this, index](const Result<QImage>& picture) {
                // Found by index, since the vector may move its entries as it grows.
                entries_[index].picture = picture.value;
                Changed.Emit();
            });
    }
    Changed.Emit();
}

// Needs a login in progress. The returned task is not settled yet: the caller must do that, or
// whoever started the login waits forever.
Task<ProviderGrant> TestAccountChooser::Close() {
    entries_.clear();
    outbox_.Post([this] { Changed.Emit(); });
    return std::exchange(login_, nullptr)->task;
}

}  // namespace koz
