#pragma once

#include "harness/world.h"
#include "support/expect.h"
#include "table/options.h"

namespace koz {

// A player at the start screen who has seen the rules box.
class MenuFixture : public testing::Test {
protected:
    MenuFixture() { option::IsInfoShowA.SetIndex(player.Settings(), 1); }

    // Taps the objects one after the other.
    Outcome Tap(const QStringList& names) {
        for (const QString& name : names) {
            if (const Outcome outcome = player.Tap(name); !outcome) return outcome;
        }
        return {};
    }

    World world;
    Player& player = world.Start("player");
    Engine& engine = player.GetEngine();
    StoredSettings& settings = player.Settings();
};

}  // namespace koz
