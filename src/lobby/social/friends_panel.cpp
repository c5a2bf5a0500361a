/*
 * Runs the sliding drawer that lists friends and friend requests. Both ways in call Open, which
 * does nothing if the drawer is already out, and then start a routine that clears its list, reads
 * records and adds rows through FriendRows a few per frame. Each kind of list has one routine
 * handle, and all filling and emptying goes through Replace, so a new job stops the old one before
 * touching the same rows. HideFriendList uses the same handles to empty the lists.
 */
#include "lobby/social/friends_panel.h"

#include "engine/engine.h"
#include "lobby/list_rows.h"
#include "lobby/main_menu_online.h"
#include "lobby/social/social.h"
#include "platform/account_client.h"
#include "services/gateway.h"
#include "table/my_progress_menu.h"
#include "table/my_tweener.h"

namespace koz {
namespace {

constexpr QPointF kOpen(-3, 0);
constexpr QPointF kClosed(-250, 0);
constexpr double kSlideSeconds = 1;
constexpr size_t kRowsPerFrame = 2;
constexpr size_t kReadAhead = 30;  // Presence records that are asked for before their rows are due.

constexpr auto kLoading = "Yükleniyor..";
constexpr auto kNotReady = "Arkadaş listeniz hazır değil tekrar deneyiniz";

}  // namespace

// box_ is initialized before the references that are looked up inside it; the order of the members
// in the class must keep this.
FriendsPanel::FriendsPanel(Object& object, MainMenuOnline& menu, Social& social)
    : Component(object),
      menu_(menu),
      social_(social),
      rows_(menu, social),
      box_(object.GetEngine().Instantiate("social/FriendsPanel.qml").Get("FriendListBox")),
      online_(box_.Get("Online")),
      offline_(box_.Get("Offline")),
      requests_(box_.Get("FriendRequestList")),
      loading_(box_.Get("LoadingFriendPanel")),
      bar_(box_.Get("TotalNewRequestPanel")) {}

void FriendsPanel::Start() {
    box_.Get("FriendListBoxClose").OnClick(this, [this] { HideFriendList(); });
    social_.SignedOut.Listen(this, [this] { HideFriendList(); });
    if (!menu_.Lobby) return;
    Bind("ShowMyFriends", [this] { GetFriendsAndRequest(); });
    social_.UnreadCountChanged.Listen(this, [this] { UpdateFriendRequestCounter(); });
    UpdateFriendRequestCounter();
}

void FriendsPanel::UpdateFriendRequestCounter() {
    Object& badge = Get("HasNewFriends");
    badge.SetActive(social_.UnReadFriendRequest > 0);
    badge.SetText(QString::number(social_.UnReadFriendRequest));
}

void FriendsPanel::GetFriendsAndRequest() {
    const MyFireBaseAction& gateway = menu_.Gateway;
    if (gateway.MAuthKey.isEmpty() || gateway.myisguest || !gateway.Auth().CurrentUser()) {
        // The error is held back while another bar is showing, so that it does not replace it.
        if (menu_.Modal.BarStatus == BarTag::Idle) menu_.Modal.ErrorMessage(kNotReady);
        return;
    }
    if (IsActiveFriendList) return;
    Open();
    Replace(requests_work_, ShowFriendRequestList(true));
    SetBar("Arkadaşlarımı Listele", [this] {
        loading_.SetText(kLoading);
        GetFriendsPlayingThisGame();
    });
}

void FriendsPanel::GetFriendsPlayingThisGame() {
    if (!social_.Friends.MayHaveFriends()) return;
    Open();
    if (menu_.Table) OfferUnreadRequests();
    Replace(friends_work_, ShowMyFacebookFriend());
}

void FriendsPanel::Open() {
    // The bar's button leads here with the drawer already open, and the exchange keeps it from
    // scrolling to the top and sliding again.
    if (std::exchange(IsActiveFriendList, true)) return;
    box_.Show();
    box_.Get("FriendListScroll").SetValue(1);
    MyTweener::XDoMoveAnchor(box_, kOpen, kSlideSeconds);
}

void FriendsPanel::HideFriendList() {
    if (!std::exchange(IsActiveFriendList, false)) return;
    MyTweener::XDoMoveAnchorAndHide(box_, kClosed, kSlideSeconds, box_, 0);
    Replace(friends_work_, Clear(&online_, &offline_));
    Replace(requests_work_, Clear(&requests_));
}

// The button works once. Without an action the bar is hidden.
void FriendsPanel::SetBar(const QString& caption, std::function<void()> action) {
    Object& button = bar_.Get("TotalNewRequestButton");
    bar_.SetActive(action != nullptr);
    button.SetText(caption);
    button.SetInteractable(action != nullptr);
    button.ClearClicks();
    button.OnClick(this, [&button, action] {
        // Comes before the action, because an action may call SetBar, which enables the button
        // again for a new caption.
        button.SetInteractable(false);
        if (action) action();
    });
}

void FriendsPanel::OfferUnreadRequests() {
    Replace(requests_work_, Clear(&requests_));
    const int count = social_.UnReadFriendRequest;
    if (count == 0) return SetBar("Bekleyen yeni istek yok", nullptr);
    SetBar(QString("Bekleyen <color=orange>%1</color> Yeni İstek Var").arg(count),
           [this] { Replace(requests_work_, ShowFriendRequestList(false)); });
}

void FriendsPanel::Replace(RoutineHandle& work, Routine routine) {
    work.Stop();
    work = StartRoutine(std::move(routine));
}

Routine FriendsPanel::ShowMyFacebookFriend() {
    loading_.SetText("Arkadaşlar Yükleniyor");
    co_await Clear(&online_, &offline_);
    const Result<Snapshot> list = co_await social_.Friends.ReadFriends();
    std::vector<Friend> friends = Friend::ReadList(list.value);
    // Failure is tested first, or a failed read could pass for an empty list.
    loading_.SetText(!list.Ok() ? kNotReady : friends.empty() ? "Hiç Arkadaş Bulunamadı!" : "");
    co_await GetMyFriendsOnline(std::move(friends));
}

Routine FriendsPanel::GetMyFriendsOnline(std::vector<Friend> friends) {
    std::vector<Task<Snapshot>> presences;
    for (size_t index = 0; index < friends.size(); ++index) {
        if (index % kRowsPerFrame == 0) co_await NextFrame();
        // Asks ahead so that rows do not wait for one round trip each. With 100 friends, row 0
        // asks for the first 30, each later row for one more, and row 70 for the last. The size of
        // presences is also the index of the next friend to ask for.
        while (presences.size() < std::min(friends.size(), index + kReadAhead))
            presences.push_back(social_.Friends.ReadPresence(friends[presences.size()].key));

        // Awaited in list order, so answers arriving out of order do not shuffle the rows; a
        // failed one skips only its own friend.
        const Result<Snapshot> presence = co_await presences[index];
        if (!presence.Ok()) continue;
        Friend& person = friends[index];
        person.TakePresence(presence.value);
        rows_.AddFriend(person.online ? online_ : offline_, person);
    }
}

Routine FriendsPanel::ShowFriendRequestList(bool all) {
    loading_.SetText(kLoading);
    co_await Clear(&requests_);
    const Result<Snapshot> list = co_await social_.Friends.ReadRequests(all);
    // Put up before any row exists and cleared by the first readable request, so it remains when
    // there are none.
    loading_.SetText(list.Ok() ? "Bekleyen Arkadaşlık İsteği Yok!" : kNotReady);

    size_t done = 0;
    for (const Snapshot& record : list.value.Children()) {
        // One that cannot be shown is marked too, or the badge would count it for ever.
        if (record.Child(request_key::kIsRead).Value() == false) social_.Friends.MarkRead(record.Key());
        if (const auto request = MyFirebaseFriend::Read(record)) {
            if (!requests_.IsActive()) loading_.SetText("");
            rows_.AddRequest(requests_, *request);
        }
        if (++done % kRowsPerFrame == 0) co_await NextFrame();
    }
}

}  // namespace koz
