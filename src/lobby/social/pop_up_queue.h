#pragma once

#include <QObject>
#include <QPointF>
#include <deque>
#include <functional>
#include <memory>

namespace koz {

class MyFireBaseAction;
class Object;
struct MyFirebaseFriend;
struct MyInvites;

// The notifications that slide in at the top of any scene, strictly one at a time.
class PopUpQueue {
public:
    explicit PopUpQueue(MyFireBaseAction& gateway) : gateway_(gateway) {}

    void ShowFriendPanel(const MyFirebaseFriend& request, std::function<void()> accept);
    void ShowFriendPanelAccept(const MyFirebaseFriend& new_friend);
    void ShowFriendPanelInvites(const MyInvites& invitation, std::function<void()> accept);
    // Forgets those that still wait.
    void Clear() { MyRpcProc.clear(); }

private:
    struct Colors;
    // One notification. Its texts are mark-up.
    struct MyQueue {
        const Colors& colors;
        QString title;
        QString headline;
        QString detail;
        QString sender_id;
        QString picture;
        std::function<void()> accept;  // Without it the box only informs.
    };

    void RunProccess(MyQueue job);
    void StartRpcQueue();
    void ComplateMyQueueFunc();
    void Show(const MyQueue& job);
    void Offer(const QString& button_name, bool shown, std::function<void()> action);
    void Slide(bool in);

    static const Colors kFriendColors;
    static const Colors kInvitationColors;

    MyFireBaseAction& gateway_;
    std::deque<MyQueue> MyRpcProc;
    Object* slider_ = nullptr;  // Made for the first notification, so that the game's start does not wait.
    QPointF home_;
    // Lives while a box shows. Its handlers and its picture's download end with it.
    std::unique_ptr<QObject> showing_;
};

}  // namespace koz
