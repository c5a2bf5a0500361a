#pragma once

#include "platform/room_types.h"

namespace koz {

class MyServer;

// Removes players who let the clock play for them, and those whom a custom room's owner sends away.
class Kicks {
public:
    explicit Kicks(MyServer& server) : server_(server) {}
    void Listen();

    void UserMove(int seat);
    void UserCantMove(int seat);
    // The owner's request.
    void SendKickUser(const RoomPlayer& player);

private:
    bool IsPlayedByPartner(int seat) const;
    void KickMyAss(const RemoteCall& call, int message);
    void KickUser(const RemoteCall& call);

    MyServer& server_;
};

}  // namespace koz
