/*
 * Lets tests put several signed-in players into one world and watch their friend lists, requests,
 * invitations and pop-up boxes. Arrive() starts a phone and signs it in, and Id() then gives the
 * key under which that player's lists are stored. The Store helpers write records straight to the
 * server, where the phones can pick them up, and Rows() and PopUp() turn what a phone shows into
 * plain strings to compare.
 */
#pragma once

#include <QJsonObject>

#include "engine/markup.h"
#include "harness/lobby_taps.h"
#include "harness/sign_in.h"
#include "services/db_paths.h"
#include "services/gateway.h"
#include "support/expect.h"

namespace koz {

// Players who may have friends, and ways to put records into their lists behind the rules' back.
class SocialTest : public testing::Test {
protected:
    // The world keeps the player; callers only hold a reference. A failed sign-in is reported by
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    Player& Arrive(LoginProvider provider, int account = 0) {
        Player& player = world.Start(QString("phone%1").arg(++phones_));
        const Outcome signed_in = SignIn(player, provider, account);
        EXPECT_TRUE(signed_in) << signed_in.error.toStdString();
        return player;
    }

    static QString Id(const Player& player) { return GatewayOf(player).MAuthKey; }
    // Stops at the first tap that fails and returns its outcome, so the later names are not tried.
    static Outcome Tap(Player& player, const QStringList& names) {
        for (const QString& name : names) {
            if (const Outcome tapped = player.Tap(name); !tapped) return tapped;
            player.Wait(1.2);  // For the slides and the database.
        }
        return {};
    }

    // A player who does not say so is soon sent back to the lobby.
    static Outcome GetReady(Player& player) {
        // The result is not looked at: if the button does not come, the tap below fails and says
        // so.
        player.WaitShown("IsReadyButton");
        return Tap(player, {"IsReadyButton"});
    }

    QJsonValue Stored(const char* list, const QString& owner, const QString& other) {
        return world.Server().Read(db::Path(list, owner, other));
    }
    void Store(const char* list, const QString& owner, const QString& other, const QJsonObject& record) {
        world.Server().Write(db::Path(list, owner, other), record);
    }
    // Works on its own copy of the record. Keys in the changes replace those of the same name, and
    // new ones are added.
    static QJsonObject Changed(QJsonObject record, const QJsonObject& changes) {
        for (const QString& key : changes.keys()) record[key] = changes[key];
        return record;
    }
    qint64 Now() { return world.Server().Now(); }

    // The orderquery text repeats isaccepted, isread and the sender. A test that changes one of
    // these must change orderquery too if the two are to agree.
    void StoreRequest(const Player& to, const QString& from, const QJsonObject& changes = {}) {
        const QJsonObject request{
            {"fcb_id", from}, {"name", from},    {"isread", false},     {"coin", "12345"},
            {"lkey", from},   {"isaccepted", 0}, {"created_at", Now()}, {"orderquery", "0 False " + from}};
        Store(db::kFriendRequests, Id(to), from, Changed(request, changes));
    }
    // The numbers are stored as texts here, except created_at, and the room is called "gone"
    // unless a test names another.
    void StoreInvitation(const Player& to, const QString& from, const QJsonObject& changes = {}) {
        const QJsonObject invitation{{"roomname", "gone"}, {"roomcoin", "1600"},  {"sendername", from},
                                     {"gametype", "4"},    {"senderfcbid", from}, {"senderfirid", from},
                                     {"handcount", "7"},   {"trumptype", "0"},    {"maxsidecount", ""},
                                     {"created_at", Now()}};
        Store(db::kInvitations, Id(to), from, Changed(invitation, changes));
    }
    // Friendship is two records, one in each player's list. The id serves as the name too.
    void Befriend(const QString& one, const QString& other) {
        Store(db::kFriends, one, other, {{"friendid", other}, {"friendname", other}});
        Store(db::kFriends, other, one, {{"friendid", one}, {"friendname", one}});
    }

    // The rows of one of the panel's lists, each as "name coins".
    static QStringList Rows(const Player& player, const QString& list) {
        QStringList rows;
        for (const Object* row : player.Find(list)->Children()) {
            // Markup is removed from the joined text, so the rows compare as the player reads
            // them.
            rows << PlainText(row->Get("FriendBoxUserName").Text() + ' ' +
                              row->Get("FriendBoxUserCoin").Text());
        }
        return rows;
    }

    // The box in view, as "title | first line | second line"; empty for none.
    static QString PopUp(const Player& player) {
        if (!player.Shown("AddFriendBox")) return {};
        const QStringList lines{player.Text("QResultText"), player.Text("QAddFriendName"),
                                player.Text("QAddFriendPoint")};
        return lines.join(" | ");
    }
    // Every box that comes by in that time.
    static QStringList WatchPopUps(Player& player, double seconds) {
        QStringList seen;
        QString last;
        // The condition is false throughout, so the wait lasts its full time and serves to look at
        // the box again and again.
        player.WaitUntil(
            [&] {
                const QString now = PopUp(player);
                // The exchange remembers the present text and yields the former one, so a box
                // counts once however long it stays. The sequence A, A, none, A gives two entries,
                // because the gap resets the memory.
                if (now != std::exchange(last, now) && !now.isEmpty()) seen << now;
                return false;
            },
            seconds);
        return seen;
    }

    World world;

private:
    int phones_ = 0;
};

}  // namespace koz
