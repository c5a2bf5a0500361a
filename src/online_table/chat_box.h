#pragma once

namespace koz {

class Component;
class MyServer;
class Object;

// The box with the prepared phrases and the field for free text, and the button that opens it.
class ChatBox {
public:
    ChatBox(Component& owner, MyServer& server);

    void ShowChatBox();
    void HideChatBox();
    void ChatBoxButtonEnable();
    void ChatBoxButtonDisable(bool enable_later);

private:
    void MakeRoomForBanner();
    // Why the local player may not type; null when they may.
    const char* WhyClosed() const;

    Component& owner_;
    MyServer& server_;
    Object& box_;
    Object& button_;
    Object& input_;
    bool raised_ = false;
};

}  // namespace koz
