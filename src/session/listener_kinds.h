#pragma once

#include "core/my_static.h"
#include "session/room_schema.h"

namespace koz {

// How the four kinds of room listener differ.
struct ListenerKind {
    bool custom = false;
    // The old random mode lacks it: there one ready player starts the countdown, and a new one follows each
    // match by itself.
    bool asks_before_start = true;
    bool ignores_playing_mark = false;  // A player update of nothing but "playing".

    // Besides before its first step, this is when a room takes newcomers.
    constexpr Step OpenStep() const { return custom ? Step::AskRematch : Step::Countdown; }
    constexpr Readiness OnSitting() const { return custom ? Readiness::Seated : Readiness::Ready; }

    bool operator==(const ListenerKind&) const = default;
};

inline constexpr ListenerKind RandomGameListeners{.asks_before_start = false};
inline constexpr ListenerKind RandomGameListenersStopRoomA{};
inline constexpr ListenerKind RandomGameListenersStopRoomB{.ignores_playing_mark = true};
inline constexpr ListenerKind CustomGameListeners{.custom = true};

// For random rooms the remote configuration chooses.
constexpr ListenerKind ListenerFor(bool custom, const MyStatic& statics) {
    if (custom) return CustomGameListeners;
    if (!statics.IsNewRandomListener) return RandomGameListeners;
    return statics.MyRandomClass == u'B' ? RandomGameListenersStopRoomB : RandomGameListenersStopRoomA;
}

}  // namespace koz
