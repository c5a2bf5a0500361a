#pragma once

#include "engine/markup.h"
#include "harness/lobby_taps.h"
#include "services/services_fixture.h"

namespace koz {

// A player in the lobby. Each test signs in as it needs to.
class LobbyTest : public ServicesTest {
protected:
    Outcome Enter(LoginProvider provider = LoginProvider::Guest) {
        Launch();
        return SignIn(*player, provider);
    }
    Outcome Tap(const QStringList& names) const {
        for (const QString& name : names) {
            if (const Outcome tapped = player->Tap(name); !tapped) return tapped;
        }
        return {};
    }
    int Index(const QString& dropdown) const { return player->Find(dropdown)->Index(); }
    static QString TextIn(const Object& row, const QString& name) { return PlainText(row.Get(name).Text()); }
};

}  // namespace koz
