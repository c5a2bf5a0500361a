/*
 * Checks who may read and write what in the store, by sending it requests in the name of different
 * players and noting which are refused. Does fills the players into a write template, tries it as
 * two outsiders and then as the player; Writes wraps it as JSON and Allowed turns the refusal into
 * false. Admitted writes stay in the in-memory database, so the steps of a test build on one
 * another, and time moves only when the manual clock is advanced.
 */
#include <boost/algorithm/string/replace.hpp>

#include "server/store/refusal.h"
#include "server/store/store.h"

namespace koz::server {
namespace {

namespace json = boost::json;

// The game's own writes, with ME for the writer and YOU for the other player.
const std::string kRequest = R"("friendlistrequest/YOU/ME": {"fcb_id": "ME", "name": "N", "isread": false,
    "coin": "5", "isaccepted": 0, "lkey": "ME", "created_at": NOW, "orderquery": "0 False 1", "IMG": ""})";
// The answer to a request, left in the other player's list: unlike kRequest it is already read and
// accepted, and it has no orderquery.
const std::string kNotice = R"("friendlistrequest/YOU/ME": {"fcb_id": "ME", "name": "N", "isread": true,
    "coin": "5", "isaccepted": 1, "lkey": "ME", "created_at": NOW, "IMG": ""})";
const std::string kMarkRead = R"("friendlistrequest/ME/YOU/isread": true)";
const std::string kMarkAccepted =
    kMarkRead + R"(, "friendlistrequest/ME/YOU/isaccepted": 1, "friendlistrequest/ME/YOU/orderquery": null)";
const std::string kFriendEntries = R"("friendlist/ME/YOU/friendid": "YOU", "friendlist/ME/YOU/ban": 0,
    "friendlist/YOU/ME/friendid": "ME", "friendlist/YOU/ME/friendname": "N", "friendlist/YOU/ME/IMG": "")";
// Accepting is a single write of three parts. The tests also send the parts separately to check
// that none of them is admitted alone.
const std::string kAccept = kNotice + "," + kMarkAccepted + "," + kFriendEntries;
const std::string kReject = R"("friendlistrequest/ME/YOU": null)";
const std::string kUnfriend = R"("friendlistrequest/YOU/ME": null, "friendlistrequest/ME/YOU": null,
    "friendlist/ME/YOU": null, "friendlist/YOU/ME": null)";
const std::string kBlock = kUnfriend + R"(, "blocklist/ME/YOU": true)";
const std::string kInvite = R"("invites/YOU/ME": {"roomname": "r", "senderfirid": "ME", "created_at": NOW})";

// Replaces every occurrence, also inside longer words, so a template must not contain ME, YOU or
// NOW in another sense.
std::string With(const std::string& text, const std::string& part, const std::string& replacement) {
    return boost::replace_all_copy(text, part, replacement);
}

// "ada" and "bora" are the two players concerned, "eve" is a stranger and "" is not signed in.
class AccessRulesTest : public testing::Test {
protected:
    // The values are the members of a JSON object without its braces, each a path and what to
    // store there; all of them go into one write. NOW becomes a marker for which the store puts in
    // its own time. Text that is not valid JSON throws something other than a Refusal and so
    // cannot pass for a denied write.
    bool Writes(const std::string& actor, const std::string& values) {
        const std::string text = With(values, "NOW", R"({".sv": "timestamp"})");
        return Allowed([&] { store_.Write({actor}, {{"set", json::parse("{" + text + "}")}}); });
    }

    // Also checks that neither outsider gets the same write through.
    bool Does(const std::string& player, const std::string& step) {
        const std::string values = With(With(step, "ME", player), "YOU", player == "ada" ? "bora" : "ada");
        // The outsiders go first, while the state is still the one the player will meet;
        // afterwards the step might be refused merely for being a repetition.
        EXPECT_FALSE(Writes("eve", values)) << values;
        EXPECT_FALSE(Writes("", values)) << values;
        return Writes(player, values);
    }

    bool Reads(const std::string& actor, const std::string& path) {
        return Allowed([&] { store_.Read({actor}, {ParsePath(path)}, 1000); });
    }

    // A refusal for another reason than permission still returns false but fails the test, so a
    // write that is denied for the wrong cause does not go unnoticed.
    static bool Allowed(const std::function<void()>& request) {
        try {
            request();
            return true;
        } catch (const Refusal& refusal) {
            EXPECT_STREQ(refusal.code, Refusal::kPermissionDenied);
            return false;
        }
    }

    json::value Unread(const std::string& player) {
        return store_.Get("friendlistrequest/" + player + "/unread_count");
    }

    ManualClock clock_;
    Sql sql_{Sql::kInMemory};
    // The only outside id that belongs to a player here is 1001, which is ada's; the cases with
    // 1002 rely on that.
    Store store_{sql_, clock_,
                 [](const auto& user, const auto& id) { return user == "ada" && id == "1001"; }};
};

TEST_F(AccessRulesTest, EachNodeAdmitsOnlyWhomItNames) {
    // Ordered from the narrowest circle to the widest, because the test compares the values.
    enum Circle { Nobody, Ada, SignedIn, Anyone };
    const struct {
        std::string path;
        Circle readers;
        Circle writers;
    } cases[] = {
        {"config/variable/x", Anyone, Nobody},
        {"version/android", Anyone, Nobody},
        {"worldtopnew/1", Anyone, Nobody},
        {"worldallranknew/ada", Anyone, Nobody},
        {"userlist/ada/coin", Ada, Ada},
        {"devicelistnew/ada", Ada, Ada},
        {"deletelist/ada/delete", Ada, Ada},
        {"userscorelog/ada/k", Ada, Ada},
        {"rewardadstimer/ada/x", Ada, Ada},
        {"whoisonline/ada/status", SignedIn, Ada},
        {"findkeytopictrue/ada", SignedIn, Ada},
        {"findkeytoid/1001", Nobody, Ada},
        {"findkeytoid/1002", Nobody, Nobody},
        {"friendlist/ada", Ada, Nobody},
        {"friendlistrequest/ada", Ada, Nobody},
        {"friendlistrequest/ada/unread_count", Ada, Nobody},
        {"invites/ada", Ada, Nobody},
        {"blocklist/ada", Nobody, Nobody},
        {"userlist", Nobody, Nobody},
        {"whoisonline", Nobody, Nobody},
        {"errorlist/kind", Nobody, Nobody},
        {"errorlist/sendcoinfirnewx/k", Nobody, Nobody},
        {"loginrewards/15-6-2025", Nobody, Nobody},
        {"deleteok/ada", Nobody, Nobody},
    };
    for (const auto& [path, readers, writers] : cases) {
        // Each actor comes with the narrowest circle that includes them. For
        // whoisonline/ada/status the readers are SignedIn, 2: ada (1) and eve (2) may read, the
        // actor who is not signed in (3) may not. The writers are Ada, 1, which leaves only ada.
        for (const auto& [actor, circle] : {std::pair{"ada", Ada}, {"eve", SignedIn}, {"", Anyone}}) {
            EXPECT_EQ(Reads(actor, path), readers >= circle) << actor << " reads " << path;
            EXPECT_EQ(Writes(actor, '"' + path + R"(": "ada")"), writers >= circle)
                << actor << " writes " << path;
        }
    }
    EXPECT_FALSE(Reads("ada", ""));
    EXPECT_FALSE(Writes("ada", R"("": null)"));
}

TEST_F(AccessRulesTest, AnOwnEntryCannotBeTurnedAgainstAnotherPlayer) {
    EXPECT_TRUE(Writes("ada", R"("userlist/ada/fir_ids": "ada")"));
    EXPECT_FALSE(Writes("ada", R"("userlist/ada": {"fir_ids": "bora"})"));
    EXPECT_FALSE(Writes("ada", R"("deletelist/ada/userid/user_id": "1002")"));
    EXPECT_FALSE(Writes("ada", R"("findkeytoid/1001": "bora")"));
    // One forbidden path refuses the whole write; the next check shows that the permitted half was
    // not stored either.
    EXPECT_FALSE(Writes("ada", R"("userlist/ada/coin": 1, "userlist/bora/coin": 1)"));
    EXPECT_EQ(store_.Get("userlist/ada/coin"), nullptr);
    // A condition must not reveal what its writer may not read.
    EXPECT_FALSE(Allowed([this] {
        // The set is empty, so nothing but the condition can be the cause of the refusal.
        store_.Write({"eve"}, json::parse(R"({"expect": {"userlist/ada": 1}, "set": {}})").as_object());
    }));
}

TEST_F(AccessRulesTest, APlayerCannotGrowAnEntryUntilNobodyCanReadIt) {
    // Begins with the quote that closes the path, so that entry, a letter and filler make one
    // member. Two such texts, 30,000 characters, fit in an entry and a third does not, while
    // removing one stays possible.
    const std::string filler = "\": \"" + std::string(15'000, 'x') + '"';
    for (const std::string list :
         {"userlist", "devicelistnew", "deletelist", "whoisonline", "findkeytopictrue"}) {
        const std::string entry = '"' + list + "/ada/";
        EXPECT_TRUE(Writes("ada", entry + 'a' + filler));
        EXPECT_TRUE(Writes("ada", entry + 'b' + filler));
        EXPECT_FALSE(Writes("ada", entry + 'c' + filler)) << list;
        EXPECT_TRUE(Writes("ada", entry + "a\": null"));
    }
    // An entry of more leaves than the database hands over at once is measured whole.
    json::object many;
    for (int leaf = 0; leaf < 600; ++leaf) many["k" + std::to_string(1000 + leaf)] = std::string(20, 'x');
    store_.Set("userlist/ada", many);
    EXPECT_FALSE(Writes("ada", "\"userlist/ada/a" + filler));
}

TEST_F(AccessRulesTest, AConditionDoesNotFetchALongList) {
    store_.Set("worldallranknew/1", json::string(100'000, 'x'));
    try {
        // Anyone may read this list, so the refusal must come from its size. Allowed would not do
        // here, as it expects a refusal for lack of permission.
        store_.Write({}, json::parse(R"({"expect": {"worldallranknew": 1}, "set": {}})").as_object());
        ADD_FAILURE() << "the write went through";
    } catch (const Refusal& refusal) {
        EXPECT_STREQ(refusal.code, Refusal::kTooLarge);
    }
}

TEST_F(AccessRulesTest, TheGuestCounterOnlyRisesByOne) {
    EXPECT_FALSE(Writes("", R"("config/guestcount": 1)"));
    EXPECT_TRUE(Writes("ada", R"("config/guestcount": 1)"));
    // The counter stands at 1 here, so only 2 is admitted: not the same value, a leap, a removal
    // or an object.
    for (const std::string value : {"1", "3", "null", R"({"a": 2})"}) {
        EXPECT_FALSE(Writes("ada", R"("config/guestcount": )" + value)) << value;
    }
    EXPECT_TRUE(Writes("eve", R"("config/guestcount": 2)"));
    // The game reads whatever is stored as a number, also a counter that was set as text.
    store_.Set("config/guestcount", "41");
    EXPECT_TRUE(Writes("ada", R"("config/guestcount": 42)"));
}

TEST_F(AccessRulesTest, TheGiftIsClaimedOnceForTheDayOfTheSignIn) {
    EXPECT_FALSE(Does("ada", R"("loginrewards/15-6-2025/ME": true)"));
    clock_.Advance((8 * 3600 + 53 * 60) * kSecond);  // 23:59:40.
    ASSERT_TRUE(Does("ada", R"("userlist/ME/lastlogin": NOW)"));
    // It is now 00:00:40 on the 16th, but the sign-in was on the 15th, so the gift is still that
    // of the 15th, and it can be neither claimed twice nor cleared.
    clock_.Advance(60 * kSecond);
    EXPECT_FALSE(Does("ada", R"("loginrewards/16-6-2025/ME": true)"));
    EXPECT_TRUE(Does("ada", R"("loginrewards/15-6-2025/ME": true)"));
    EXPECT_FALSE(Does("ada", R"("loginrewards/15-6-2025/ME": true)"));
    EXPECT_FALSE(Does("ada", R"("loginrewards/15-6-2025/ME": null)"));

    // Players may write their own lastlogin, so it is not simply believed: this one is 17 June,
    // 22:40 UTC, which the clock has not reached.
    ASSERT_TRUE(Does("ada", R"("userlist/ME/lastlogin": 1750200000000)"));
    EXPECT_FALSE(Does("ada", R"("loginrewards/17-6-2025/ME": true)"));
    // This is 14 June, 11:20 UTC, more than 36 hours before the clock's time, whereas the admitted
    // claim came one minute after its sign-in.
    ASSERT_TRUE(Does("ada", R"("userlist/ME/lastlogin": 1749900000000)"));
    EXPECT_FALSE(Does("ada", R"("loginrewards/14-6-2025/ME": true)")) << "a sign-in of a day gone by";
}

TEST_F(AccessRulesTest, ReportsAreAddedWithinBoundsAndNeverOverwritten) {
    const auto report = [](int number) {
        return With(R"("errorlist/Kind/N/coin": 5, "errorlist/Kind/N/user": "u")", "N",
                    std::to_string(number));
    };
    EXPECT_FALSE(Writes("", R"("errorlist/Kind/big": ")" + std::string(9000, 'x') + '"'));
    // The oversized report before this was refused without using up the allowance, since the full
    // number still goes through. The clock stands still, so they all fall within one minute.
    for (int i = 0; i < ReportAllowance::kPerMinute; ++i) ASSERT_TRUE(Writes("", report(i)));
    EXPECT_FALSE(Writes("", report(100)));
    EXPECT_TRUE(Writes("ada", report(100)));
    EXPECT_FALSE(Writes("ada", R"("errorlist/Kind/100/more": 1)"));
    EXPECT_FALSE(Writes("ada", R"("errorlist/Kind/100": null)"));
    clock_.Advance(60 * kSecond);
    EXPECT_TRUE(Writes("", report(101)));
}

TEST_F(AccessRulesTest, AFriendshipGoesFromRequestToParting) {
    EXPECT_FALSE(Does("bora", kAccept));
    EXPECT_FALSE(Does("bora", kMarkRead));
    ASSERT_TRUE(Does("ada", kRequest));
    EXPECT_EQ(Unread("bora"), 1);
    EXPECT_FALSE(Does("ada", kRequest));
    EXPECT_FALSE(Does("ada", kInvite));
    // Sent through Writes because Does would expect eve to be refused.
    ASSERT_TRUE(Writes("eve", With(With(kRequest, "ME", "eve"), "YOU", "bora")));
    EXPECT_EQ(Unread("bora"), 2);

    ASSERT_TRUE(Does("bora", kMarkRead));
    ASSERT_TRUE(Does("bora", kAccept));
    // Bora's own acceptance settled one of the two requests; what remains is the one from eve.
    EXPECT_EQ(Unread("bora"), 1);
    EXPECT_EQ(Unread("ada"), nullptr);
    EXPECT_TRUE(Does("ada", kInvite));
    EXPECT_TRUE(Does("ada", kInvite));
    EXPECT_FALSE(Does("ada", With(kInvite, R"("senderfirid": "ME")", R"("senderfirid": "eve")")));
    EXPECT_FALSE(Does("ada", R"("friendlist/YOU/ME/friendname": "Other")"));
    EXPECT_FALSE(Does("ada", R"("friendlist/ME/YOU": null)"));

    ASSERT_TRUE(Does("ada", kUnfriend));
    EXPECT_FALSE(Does("bora", kInvite));
    EXPECT_TRUE(Does("bora", kRequest));
}

TEST_F(AccessRulesTest, ARejectedPlayerMayAskAgainButNotABlockedOne) {
    ASSERT_TRUE(Does("ada", kRequest));
    ASSERT_TRUE(Does("bora", kReject));
    EXPECT_EQ(store_.Get("friendlistrequest/bora"), nullptr);
    ASSERT_TRUE(Does("ada", kRequest));
    ASSERT_TRUE(Does("bora", kBlock));
    EXPECT_FALSE(Does("ada", kRequest));
    EXPECT_FALSE(Does("ada", R"("blocklist/YOU/ME": null)"));
}

TEST_F(AccessRulesTest, RequestsThatCrossAreSettledByOneAcceptance) {
    ASSERT_TRUE(Does("ada", kRequest));
    ASSERT_TRUE(Does("bora", kRequest));
    // Bora's acceptance replaces the request she had left with ada by a notice that is already
    // read, so ada's counter goes as well as her own.
    ASSERT_TRUE(Does("bora", kAccept));
    EXPECT_EQ(Unread("ada"), nullptr);
    EXPECT_EQ(Unread("bora"), nullptr);
}

TEST_F(AccessRulesTest, NobodyForgesHalfOfAFriendship) {
    // Each departs from an honest request in one way: a false sender, a time of one's own, an
    // unknown field, oneself as the receiver, the wrong list, friend entries added, or an
    // acceptance nobody asked for.
    const std::string forged_requests[] = {With(kRequest, R"("lkey": "ME")", R"("lkey": "eve")"),
                                           With(kRequest, "NOW", "9999999999999"),
                                           With(kRequest, "IMG", "extra"),
                                           With(kRequest, "YOU", "ME"),
                                           With(kRequest, "YOU/ME", "ME/YOU"),
                                           kRequest + "," + kFriendEntries,
                                           kNotice};
    for (const std::string& step : forged_requests) EXPECT_FALSE(Does("ada", step)) << step;

    ASSERT_TRUE(Does("ada", kRequest));
    // The one who asked may not accept in the other's place.
    EXPECT_FALSE(Does("ada", With(kMarkAccepted, "ME/YOU", "YOU/ME") + "," + kFriendEntries));
    for (const std::string& step :
         {kFriendEntries, kMarkAccepted, kAccept + R"(, "friendlistrequest/ME/YOU/name": "X")"}) {
        EXPECT_FALSE(Does("bora", step)) << step;
    }
}

}  // namespace
}  // namespace koz::server
