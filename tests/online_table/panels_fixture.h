#pragma once

#include "harness/lobby_taps.h"
#include "harness/party.h"
#include "harness/sign_in.h"
#include "online_table/game_controller_online.h"
#include "services/gateway.h"
#include "session/my_server.h"
#include "support/expect.h"
#include "table/scene_names.h"

namespace koz {

// People who wait at a custom table, where nothing happens until they tap. Each has 15 seconds to get ready.
class WaitingTable : public testing::Test {
protected:
    // Signed in, and in the lobby.
    Player& Arrive(LoginProvider provider = LoginProvider::Guest, int account = 0) {
        Player& phone = world_.Start("phone" + QString::number(++arrivals_));
        const Outcome signed_in = SignIn(phone, provider, account);
        if (!signed_in) throw std::runtime_error(signed_in.error.toStdString());
        return phone;
    }

    // The first creates the room, and they sit in this order. All but `slow` say that they are ready.
    Outcome Sit(const std::vector<Player*>& phones, const Player* slow = nullptr) {
        for (Player* phone : phones) {
            Outcome outcome = phone == phones.front() ? CreateRoom(*phone, Variant::Auction)
                                                      : JoinFirstRoom(*phone, Variant::Auction);
            if (outcome && !phone->WaitShown("IsReadyButton")) outcome = {"no ready button"};
            if (outcome && phone != slow) outcome = phone->Tap("IsReadyButton");
            if (!outcome) return outcome;
        }
        Settle();
        return {};
    }

    // Taps, and waits for what slides in or travels to the others.
    Outcome Tap(Player& phone, const QStringList& names) {
        for (const QString& name : names) {
            if (const Outcome tapped = phone.Tap(name); !tapped) return tapped;
            Settle();
        }
        return {};
    }
    void Settle() {
        for (int frame = 0; frame < 20; ++frame) world_.Step(Party::kFrame);
    }

    static MyServer& SessionOf(const Player& phone) { return *phone.Component<MyServer>(); }
    static Sprite PictureOf(const Player& phone, const QString& name) {
        return phone.Find(name)->GetSprite();
    }

    World world_;

private:
    int arrivals_ = 0;
};

}  // namespace koz
