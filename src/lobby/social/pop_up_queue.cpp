/*
 * Turns friend requests, acceptances and invitations into boxes that slide in, stay a few seconds
 * and leave, one after another. Each Show... method builds a job for RunProccess, which queues it
 * and starts it at once if no box is up. Show fills a single box that is reused for each job, and
 * the completed slide calls ComplateMyQueueFunc, which frees showing_ and takes the next job. A
 * set showing_ therefore also serves as the mark that the queue is busy.
 */
#include "lobby/social/pop_up_queue.h"

#include "core/coin_text.h"
#include "engine/engine.h"
#include "engine/markup.h"
#include "lobby/social/records.h"
#include "services/gateway.h"
#include "services/texts.h"
#include "table/my_tweener.h"

namespace koz {
namespace {

constexpr QPointF kInView(0, -5);
constexpr double kSlideSeconds = 0.8;
constexpr int kStaySeconds = 5;

}  // namespace

struct PopUpQueue::Colors {
    QColor box;
    QColor headline;
};
const PopUpQueue::Colors PopUpQueue::kFriendColors{{24, 188, 3}, {21, 21, 21}};
const PopUpQueue::Colors PopUpQueue::kInvitationColors{{24, 24, 24}, {211, 255, 54}};

void PopUpQueue::ShowFriendPanel(const MyFirebaseFriend& request, std::function<void()> accept) {
    // The texts are mark-up, so Literal keeps a name that another player chose from being read as
    // tags.
    RunProccess({kFriendColors, "Yeni Arkadaşlık İsteği", Literal(request.name), FormatCoins(request.coin),
                 request.fcb_id, request.IMG, std::move(accept)});
}

void PopUpQueue::ShowFriendPanelAccept(const MyFirebaseFriend& new_friend) {
    RunProccess({kFriendColors, "Arkadaş Ekledin", Literal(new_friend.name), FormatCoins(new_friend.coin),
                 new_friend.fcb_id, new_friend.IMG, nullptr});
}

void PopUpQueue::ShowFriendPanelInvites(const MyInvites& invitation, std::function<void()> accept) {
    RunProccess({kInvitationColors, Literal(SplitPlayerName(invitation.sendername)) + " - Davet Gönderdi!",
                 invitation.Stakes(), invitation.Terms(), invitation.senderfcbid, invitation.IMG,
                 std::move(accept)});
}

void PopUpQueue::RunProccess(MyQueue job) {
    MyRpcProc.push_back(std::move(job));
    if (!showing_) StartRpcQueue();
}

void PopUpQueue::StartRpcQueue() {
    if (MyRpcProc.empty()) return;
    Show(MyRpcProc.front());
    // The click handlers hold their own copy of the action, so the job can go while its box still
    // shows.
    MyRpcProc.pop_front();
}

void PopUpQueue::ComplateMyQueueFunc() {
    showing_.reset();
    StartRpcQueue();
}

void PopUpQueue::Show(const MyQueue& job) {
    if (!slider_) {
        slider_ =
            &gateway_.GetEngine().Instantiate("social/PopUp.qml", &gateway_.GetObject()).Get("NotifyBox");
        // Taken before the first slide, while the box still rests out of view. Later the position
        // could be anywhere along the way.
        home_ = slider_->Position();
    }
    // A new owner for each box: the buttons are reused, and without it the handlers of earlier
    // boxes would pile up on them and run too.
    showing_ = std::make_unique<QObject>();

    slider_->Get("AddFriendBox").SetColor(job.colors.box);
    slider_->Get("QResultText").SetText(job.title);
    Object& headline = slider_->Get("QAddFriendName");
    headline.SetColor(job.colors.headline);
    headline.SetText(job.headline);
    slider_->Get("QAddFriendPoint").SetText(job.detail);

    Object& picture = slider_->Get("WhoAddPic");
    // The box still holds the last sender's picture, which would otherwise stay until the new one
    // has loaded.
    picture.SetSprite(QString(kEmptyAvatar));
    ShowPicture(gateway_.Pictures.LoadPic(job.sender_id, job.picture), picture, PictureFallback::EmptyAvatar,
                showing_.get());

    Offer("QAcceptFriendButton", job.accept != nullptr, job.accept);
    Offer("QDeclineFriendButton", true, nullptr);
    Slide(true);
}

void PopUpQueue::Offer(const QString& button_name, bool shown, std::function<void()> action) {
    Object& button = slider_->Get(button_name);
    button.SetActive(shown);
    // The click on an earlier box left the button disabled.
    button.SetInteractable(true);
    button.OnClick(showing_.get(), [this, &button, action] {
        // Disabled first, so that a second tap during the slide cannot run the action again.
        button.SetInteractable(false);
        Slide(false);
        if (action) action();
    });
}

// A slide ends the one before it without its completion, so each box completes once.
void PopUpQueue::Slide(bool in) {
    MyTweener::XDoMoveAnchorYAndHideC(
        showing_.get(), [this] { ComplateMyQueueFunc(); }, *slider_, in ? kInView : home_, kSlideSeconds,
        in ? kStaySeconds : 0, in);
}

}  // namespace koz
