/*
 * Shows the operations as grouped buttons, remembers the one chosen and runs it as a routine with
 * a `Job` of its own. `Start` checks the account before it builds anything and sends others to the
 * lobby. Choosing only marks a button; `Run` keeps the set of operations under way, which bars a
 * second start of the same one while different ones may run side by side. Adverts are off while
 * the console is open and return in `Leave`.
 */
#include "console/server_to_firebase.h"

#include "console/job.h"
#include "console/operations.h"
#include "console/settings.h"
#include "engine/engine.h"
#include "services/gateway.h"
#include "table/scene_names.h"

namespace koz {
namespace {

QString ButtonName(const Operation& operation) { return QString(operation.name) + "Button"; }

}  // namespace

ServerToFirebase::ServerToFirebase(Object& object, MyFireBaseAction& gateway, StatusBoard& board,
                                   RankingWalk& walk)
    : Component(object), gateway_(gateway), board_(board), walk_(walk) {}

void ServerToFirebase::Start() {
    Enabled = IsAdministrator();
    if (!Enabled) return GetEngine().LoadScene(scene::Lobby);

    GetEngine().Instantiate("console/Console.qml");
    AddButtons();
    Bind("ConsoleBackButton", [this] { Leave(); });
    Bind("StartProccessButton", [this] { StartChosen(); });

    board_.WriteLog("Ready", status_line::kReady);
    const auto log_user = [this] { board_.Log(gateway_.Auth().CurrentUserId()); };
    gateway_.Auth().SessionChanged.Listen(this, log_user);
    // The listener hears only of later changes, so the present user is logged by a direct call.
    log_user();
    board_.WriteLog("Disable Ads", "DisableAds");
    SetAdverts(false);
}

void ServerToFirebase::Update() {
    if (GetEngine().GetInput().BackPressed()) Leave();
}

// `MAuthKey` outlasts a log-out, so the session counts too.
bool ServerToFirebase::IsAdministrator() const {
    return GetEngine().GetConfig().Matches(console_setting::kAdministrator, gateway_.MAuthKey) &&
           gateway_.Auth().CurrentUserId() == gateway_.MAuthKey;
}

void ServerToFirebase::AddButtons() {
    Engine& engine = GetEngine();
    QString heading;
    Object* buttons = nullptr;
    for (const Operation& operation : Operations()) {
        // A heading is added whenever the group differs from that of the operation before, so a
        // group's operations must stand together: groups A, A, B, A would give three headings.
        if (std::exchange(heading, operation.group) != operation.group) {
            buttons =
                &engine.Instantiate("console/OperationGroup.qml", &Get("Operations"), {{"title", heading}})
                     .Get("GroupButtons");
        }
        Object& button =
            engine.Instantiate("console/OperationButton.qml", buttons, {{"text", operation.title}});
        button.SetName(ButtonName(operation));
        // The handler, `chosen_` and `running_` all hold addresses of operations, so the list must
        // stay in place for as long as the console is used.
        button.OnClick(this, [this, &operation] { SetStartButtonProcc(operation.name); });
    }
}

void ServerToFirebase::SetStartButtonProcc(const QString& name) {
    if (chosen_) Get(ButtonName(*chosen_)).Set("chosen", false);
    chosen_ = FindOperation(name);
    // An unknown name leaves `chosen_` null, which also disables the start button.
    Get("StartProccessButton").SetInteractable(chosen_);
    if (!chosen_) return board_.Log(name);
    Get(ButtonName(*chosen_)).Set("chosen", true);
    Get("ProcDescription").SetText(chosen_->description);
}

void ServerToFirebase::StartChosen() {
    if (chosen_) StartRoutine(Run(*chosen_));
}

Routine ServerToFirebase::Run(const Operation& operation) {
    const auto report = [&](const QString& state) {
        board_.WriteLog(QString(operation.title) + ": " + state, status_line::kJob);
    };
    if (!running_.insert(&operation).second) co_return report("zaten çalışıyor");
    Object& button = Get(ButtonName(operation));
    button.Set("running", true);
    report("çalışıyor");

    // The job lives in this coroutine's frame, so the reference given to the operation holds until
    // it has finished.
    Job job(board_, gateway_.GetPlatform(), walk_);
    co_await operation.run(job);

    report(job.FirstFailure() ? "durdu. " + *job.FirstFailure() : "bitti");
    button.Set("running", false);
    // Until this line the operation counts as running, and `IsBusy` is true.
    running_.erase(&operation);
}

void ServerToFirebase::SetAdverts(bool shown) const {
    if (auto* adverts = GetEngine().FindComponent<TableAdverts>()) adverts->SetAdCanvas(shown);
}

void ServerToFirebase::Leave() {
    SetAdverts(true);
    GetEngine().LoadScene(scene::Main);
}

}  // namespace koz
