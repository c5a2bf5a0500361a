/*
 * Adds the debug components and the simulated notch that the operator's configuration asks for.
 * The switches are read once, when AddDebugTools is called, so components already added don't
 * follow a later change. The capture keys hang on a plain "true", the rest on a match with the
 * name stored for profile 0. Once added, the components act on their own, through per-frame
 * updates or bound commands.
 */
#include "table/debug/debug_tools.h"

#include "engine/engine.h"
#include "table/options.h"
#include "table/table_services.h"

namespace koz {
namespace {

constexpr int kCaptureMagnification = 4;
constexpr double kSmoothing = 0.1;
constexpr double kSpinDegreesPerSecond = 80;
constexpr double kNotchShare = 0.05;

// Pushes the whole picture down, as a phone with a notch does, until the game is started again.
void SimulateNotch(Engine& engine) {
    Stage& stage = engine.GetStage();
    stage.ObjectOf(stage.Root())->SetPosition({0, -kNotchShare * engine.GetScreen().height});
}

}  // namespace

void AddDebugTools(Object& camera) {
    Engine& engine = camera.GetEngine();
    const Config& config = engine.GetConfig();
    const QString own_name = engine.Settings().GetString(option::NameKey(0));
    if (config.Text("debug/keys") == "true") camera.Add<TakeScreenShot>();
    if (config.Matches("debug/fps_keyword", own_name)) {
        camera.Add<Fps>();
        camera.Add<MyDebugger>();
    }
    // Here the name is put in lower case and loses its spaces first, so "Ab C" is compared as
    // "abc"; the check above takes the name as stored.
    if (config.Matches("debug/notch_keyword", own_name.toLower().remove(' '))) SimulateNotch(engine);
}

MyDebugger::MyDebugger(Object& camera)
    : Component(camera), panel_(GetEngine().Instantiate("menu/DebugPanel.qml").Get("DebugPanel")) {
    Bind("ShowDebugger", [this] { ShowDebugger(); });
    Bind("HideDebugger", [this] { HideDebugger(); });
    Bind("ClearDebugger", [this] { ClearMyDebugger(); });
    Bind("DisconnectTest", [this] { DisconnectTest(); });
    panel_.Get("DebugSpinner").Add<MyCountDown>();
}

void MyDebugger::DisconnectTest() {
    if (auto* rooms = GetEngine().FindComponent<RoomServiceExit>()) rooms->LeaveRoomService();
}

void TakeScreenShot::Update() {
    Engine& engine = GetEngine();
    if (engine.GetInput().KeyDown(Qt::Key_T)) engine.TimeScale = 0;
    if (engine.GetInput().KeyDown(Qt::Key_U)) engine.TimeScale = 1;
    // The numbers start at 250 for each new component, so the first capture is yeni_resim250.jpg
    // and the next yeni_resim251.jpg.
    if (engine.GetInput().KeyDown(Qt::Key_N))
        engine.GetStage().SaveCapture(QString("yeni_resim%1.jpg").arg(counter_++), kCaptureMagnification);
}

Fps::Fps(Object& camera)
    : Component(camera), text_(GetEngine().Instantiate("menu/FpsOverlay.qml").Get("FpsText")) {}

void Fps::Update() {
    // Moves a tenth of the way towards the newest frame time, so that a single slow frame barely
    // shows. From 0, steady frames of 20 ms read 2.0, 3.8 and 5.4 ms at first.
    frame_time_ += (GetEngine().RealDeltaTime() - frame_time_) * kSmoothing;
    // Keeps the division for the frame rate away from zero.
    if (frame_time_ > 0)
        text_.SetText(QString::asprintf("%.1f ms (%.0f fps)", frame_time_ * 1000, 1 / frame_time_));
}

void MyCountDown::Update() {
    GetObject().SetAngle(GetObject().Angle() + kSpinDegreesPerSecond * GetEngine().DeltaTime());
}

}  // namespace koz
