#pragma once

#include "engine/routine.h"
#include "services/login_params.h"

namespace koz {

class MyFireBaseAction;
struct Credential;

// What proves a sign-in to the server: the provider's token, or for a guest the device's own account.
Credential CredentialOf(const MyFireBaseAction& gateway, const MyLoginParams& login);

// Adds another way of signing in to the current account.
class AccountLink {
public:
    explicit AccountLink(MyFireBaseAction& gateway) : gateway_(gateway) {}

    // Links the provider and token of `login`, and tells the player how it went.
    void MergeAccount(const MyLoginParams& login);
    bool IsLinked(LoginProvider provider) const;

private:
    Routine Link(MyLoginParams login);
    void MarkMerged() const;
    void AdoptName(const MyLoginParams& login) const;

    MyFireBaseAction& gateway_;
};

}  // namespace koz
