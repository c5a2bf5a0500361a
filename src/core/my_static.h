#pragma once

#include <QString>
#include <cstdint>

namespace koz {

inline constexpr int kNoMessage = -1;

// The state that outlives a scene. Each running game has one.
struct MyStatic {
    // The hand being played.
    int ThrowCardNumberQueue = 0;  // cards thrown in this trick, so the table spot of the next one
    bool TweenComplate = false;    // a card has just started to move; taps are refused
    int UserQueue = 0;             // the seat to move
    int TrumpCard = 0;             // the trump suit; 0 until it is named
    int SideUser = 0;              // the seat that opens the bidding

    // The room.
    int SenkronNumber = 0;              // next expected step number
    int RpcQueue = 0;                   // cards applied in this hand
    int UserJoinRoomCount = 0;          // rooms joined since the last finished hand
    bool ShowWarningJoin = false;       // the warning about changing rooms too often is due
    int ImportantMessage = kNoMessage;  // code of the message that the lobby shows when it opens

    // The account and its connection.
    std::int64_t Coin = 0;
    QString ServerUserId = "-1";
    int MTU = 520;
    bool UdpProtocol = false;
    QString GoogleApiKey;  // for photo lookups; comes from the game's settings file

    // What is on screen.
    bool ShowCustomization = false;
    bool RewardedShowAds = false;  // a connection lost during a rewarded advert is rejoined quietly

    // The remote configuration.
    QString ShowXtype = "0";  // "0" hides the advert canvas at tables
    std::uint8_t MyBannerType = 0;
    std::uint8_t LargeBanner = 0;
    float CardViewScale = 1.0F;
    bool IsNewRandomListener = false;
    char16_t MyRandomClass = u'A';  // which of the newer random-room listeners, 'A' or 'B'
    bool GPictrue = false;          // Google photos are looked up in the database
    bool presitroomvisible = true;  // rooms are created open and visible
    bool CustomCrashLog = false;    // breadcrumbs go to the crash reports
    bool NewThrowPosition = true;   // the newer table spots beside an open hand
    bool bonusmenu = false;         // the alternative advert-warning panel

    // Resets the trick state for a new hand.
    void Init() {
        ThrowCardNumberQueue = 0;
        TweenComplate = false;
        UserQueue = 0;
        TrumpCard = 0;
    }

    // Passes the turn on from `user`, the seat (counted from 1) that has just played.
    void SetUserQueue(int user, int seat_count) { UserQueue = user == seat_count ? 0 : user; }
};

}  // namespace koz
