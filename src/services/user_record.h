#pragma once

#include <QJsonObject>

#include "engine/routine.h"
#include "services/login_params.h"

namespace koz {

class MyFireBaseAction;
class Snapshot;

// What `user_key::kRate` holds. Either answer keeps the rate prompt from opening again.
namespace rate_state {
constexpr int kUnasked = 0;
constexpr int kNever = 2;
constexpr int kRated = 7;
}  // namespace rate_state

// The account's record, its presence and its end: the last step of a sign-in, log-out and deletion.
class UserRecord {
public:
    explicit UserRecord(MyFireBaseAction& gateway) : gateway_(gateway) {}

    // Writes the record and reads it back, then connects to the room service and claims the day's gift.
    void CreateUserNew(const MyLoginParams& login);
    void CustomLogOut();
    // Clears the way for a new sign-in.
    void SignOutPreviousUser();
    // Files a request that the maintenance console carries out, and signs out.
    void DeleteMyAccount();
    void RemoveUser();
    void SetRate(int rate);

    // Raises the guest counter and gives its new value.
    Task<Snapshot> NextGuestNumber();
    // The same, for a caller that needs no number.
    void GetMyGuestQueue();

    // Once the connection is back, since losing it has marked the player as offline.
    void RenewPresence();

private:
    Routine WriteAndReadBack(MyLoginParams login);
    void FinishSignIn(MyLoginParams login, const Snapshot& record);
    Routine RequestDeletion();
    QJsonObject ToDictionary(const MyLoginParams& login) const;
    void WriteDeviceList(const QString& user_id);
    void OfferMerge(const Snapshot& record) const;
    void OfferRating(const Snapshot& record) const;
    void AnnouncePresence(const MyLoginParams& login, const Snapshot& record);
    void WritePresence(QJsonObject values);
    void DetachListeners();

    MyFireBaseAction& gateway_;
    QString present_user_;  // Whom this game has announced as online.
};

}  // namespace koz
