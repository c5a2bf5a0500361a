#include "online_table/chat_box.h"

#include "engine/engine.h"
#include "online_table/player_facts.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "session/my_server.h"
#include "table/my_tweener.h"

namespace koz {
namespace {

constexpr QPointF kShown(-70, 0);
constexpr QPointF kHidden(100, 0);
constexpr double kShowSeconds = 1;
constexpr double kHideSeconds = 0.5;
constexpr double kPauseSeconds = 7;
constexpr auto kEnableCall = "ChatBoxButtonEnable";
constexpr int kChatClosed = 1;

// How far the box rises for a mode of `MyStatic::LargeBanner`.
constexpr double LiftFor(int banner_mode) { return banner_mode == 6 ? 55 : banner_mode == 5 ? 35 : 0; }

}  // namespace

ChatBox::ChatBox(Component& owner, MyServer& server)
    : owner_(owner),
      server_(server),
      box_(owner.Get("ChatBox")),
      button_(owner.Get("ChatBoxButton")),
      input_(box_.Get("CustomMessageInput")) {
    button_.SetInteractable(false);
    button_.OnClick(&owner, [this] { ShowChatBox(); });

    // The box can still be tapped while it slides out, but the pause has begun.
    const auto send_typed = [this] {
        if (button_.IsInteractable()) server_.Chat.CustomMessageSend(input_);
    };
    box_.Get("CustomMessageSend").OnClick(&owner, send_typed);
    input_.Signal("accepted").Listen(&owner, send_typed);
    for (Object* phrase : box_.Get("PreparedMessages").Buttons()) {
        phrase->OnClick(&owner, [this, phrase] {
            if (button_.IsInteractable()) server_.Chat.PreaparedMessageSend(phrase->Text());
        });
    }
}

void ChatBox::ShowChatBox() {
    MakeRoomForBanner();
    box_.Show();
    if (const char* reason = WhyClosed()) {
        input_.SetInteractable(false);
        input_.Set("placeholderText", reason);
    }
    MyTweener::XDoMoveAnchor(box_, kShown, kShowSeconds);
}

void ChatBox::MakeRoomForBanner() {
    const double lift = LiftFor(server_.Statics.LargeBanner);
    if (lift > 0 && !std::exchange(raised_, true)) box_.MoveBy({0, lift});
}

const char* ChatBox::WhyClosed() const {
    if (ReadInt(server_.CurrentRoom().properties, room_key::Chat) == kChatClosed) return "Chat Kapalıdır";
    const bool on_facebook = server_.Gateway.GetPlatform().Facebook.IsLoggedIn() &&
                             ProviderOf(server_.Me()) != LoginProvider::Guest;
    return on_facebook || HasGoogleOrApple(server_.Me()) ? nullptr : "Misafire Kapalı";
}

// Hiding it at the end also takes the keyboard from its field.
void ChatBox::HideChatBox() { MyTweener::XDoMoveAnchorAndHide(box_, kHidden, kHideSeconds, box_, 0); }

void ChatBox::ChatBoxButtonEnable() { button_.SetInteractable(true); }

void ChatBox::ChatBoxButtonDisable(bool enable_later) {
    button_.SetInteractable(false);
    // The pause after an earlier message must not end the silence of partners who are bidding.
    if (!enable_later) return owner_.CancelInvoke(kEnableCall);
    owner_.Invoke(
        kPauseSeconds, [this] { ChatBoxButtonEnable(); }, kEnableCall);
}

}  // namespace koz
