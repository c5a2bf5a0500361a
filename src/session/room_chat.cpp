/*
 * Carries chat lines and blocks between seated players as remote calls. The sending methods pack
 * two arguments, and the handler set up in Listen passes them by call name to the method that
 * reads them back in the same order. Both directions share the block list in the game context.
 */
#include "session/room_chat.h"

#include "engine/markup.h"
#include "session/my_server.h"
#include "table/game_context.h"

namespace koz {
namespace {

// Far above what the chat box lets anyone type.
constexpr int kLongestLine = 200;

}  // namespace

void RoomChat::Listen() {
    server_.Rooms.CallReceived.Listen(&server_, [this](const RemoteCall& call) {
        // Sender and receiver must both hold a seat, since the handlers show their lines at the
        // sender's seat.
        if (server_.SeatOf(call.sender) == kNoSeat || server_.Context->NetWorkUserID == kNoSeat) return;
        if (call.name == remote_call::Chat) SendMessageInMyRoom(call);
        if (call.name == remote_call::Blocked) BlockedUser(call);
    });
}

// The field is emptied even when only spaces were typed, and then nothing is sent. Other text goes
// out untrimmed.
void RoomChat::CustomMessageSend(Object& field) {
    const QString text = field.Text();
    field.SetText({});
    if (!text.trimmed().isEmpty()) Send(text, false);
}

void RoomChat::Send(const QString& text, bool prepared) {
    server_.Panels->HideChatBox();
    server_.Panels->ChatBoxButtonDisable(true);
    server_.Rooms.CallAll(remote_call::Chat, {text, prepared});
}

void RoomChat::TestMessageSend(const QString& text) {
    server_.Rooms.CallAll(remote_call::Chat, {text, false});
}

void RoomChat::SendMessageInMyRoom(const RemoteCall& call) {
    const QString text = CutName(call.arguments.at(0).toString(), kLongestLine);
    const bool prepared = call.arguments.at(1).toBool();
    const bool blocked = server_.Context->MyCardMemory.BlockUserList.contains(call.sender.user_id);
    // A block silences free text only; prepared phrases from a blocked player still appear.
    if (text.isEmpty() || (blocked && !prepared)) return;
    server_.Texts->ShowChatMessage(server_.SeatOf(call.sender), Literal(text), false);
}

void RoomChat::BlockUser(int seat, const QString& user_id) {
    if (user_id.isEmpty()) return;
    Block(seat, user_id);
    server_.Rooms.CallAll(remote_call::Blocked, {seat, user_id});
}

// Blocking the same player twice keeps one list entry but marks the seat again.
void RoomChat::Block(int seat, const QString& user_id) {
    QStringList& blocked = server_.Context->MyCardMemory.BlockUserList;
    if (!blocked.contains(user_id)) blocked.append(user_id);
    server_.Panels->BlockedUserIU(seat);
}

void RoomChat::BlockedUser(const RemoteCall& call) {
    const int blocker = server_.SeatOf(call.sender);
    const RoomPlayer* blocked =
        FindSeated(server_.CurrentRoom(), ToInt(call.arguments.at(0)).value_or(kNoSeat));
    if (!blocked) return;
    // The seat only finds the name to show; the user id decides who blocks back. Block sends no
    // call, so the answer cannot set off another round.
    if (call.arguments.at(1) == server_.Me().user_id) Block(blocker, call.sender.user_id);
    server_.Texts->ShowChatMessage(blocker, Literal(blocked->nickname) + " sizi engelledim!", false);
}

}  // namespace koz
