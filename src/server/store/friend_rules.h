#pragma once

#include "server/store/access.h"

namespace koz::server {

// Each of these lists is laid out as <list>/<its owner>/<the other player>.
namespace social_list {
constexpr auto kRequests = "friendlistrequest";
constexpr auto kFriends = "friendlist";
constexpr auto kBlocked = "blocklist";
constexpr auto kInvites = "invites";
}  // namespace social_list

// Sending, marking as read, accepting, rejecting, or clearing away with a friendship.
bool FriendRequestStep(const Access& access);
// Both entries come with the acceptance of a request, and go together.
bool FriendshipStep(const Access& access);
bool Blocking(const Access& access);
bool InvitationFromFriend(const Access& access);

// The new `unread_count` of every request list that the write is about to alter.
Changes UnreadCountsAfter(const Access& access);

}  // namespace koz::server
