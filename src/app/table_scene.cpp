#include "app/table_scene.h"

#include "engine/engine.h"
#include "table/card_properties.h"
#include "table/felt.h"
#include "table/hand_layout.h"
#include "table/robot_play.h"
#include "table/screen_fit.h"
#include "table/table_input.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

// On a tall phone the camera draws back until this much shows on either side of the centre. With less, the
// trick would reach under the seats, and the fans would hide their cards' indexes.
constexpr double kLeastHalfWidth = 2.6;

void FitCamera(Engine& engine) {
    const Screen& screen = engine.GetScreen();
    engine.SetCameraHalfHeight(std::max(screen.half_height, kLeastHalfWidth * screen.height / screen.width));
}

}  // namespace

Object& ComposeTable(Engine& engine, Variant variant, bool online) {
    const VariantInfo& info = InfoOf(variant);
    FitCamera(engine);
    CreateFelt(engine);
    engine.Instantiate("table/TableHud.qml", nullptr,
                       {{"seats", info.seats},
                        {"everyoneBids", variant == Variant::Spades},
                        {"online", online},
                        {"cameraHalfHeight", engine.GetScreen().half_height}});
    engine
        .Instantiate("table/TableBoards.qml", nullptr,
                     {{"seats", info.seats}, {"sides", variant == Variant::Partners}, {"online", online}})
        .Add<ScaleIphoneStyleStatic>();

    Object& camera = engine.Create("Main Camera");
    camera.Add<CardProperties>();
    camera.Add<GetUserCard>((info.hand_size + 1) / 2);
    camera.Add<UIManager>();
    camera.Add<RobotPlay>();
    camera.Add<MouseClick>();
    camera.Add<SwipeDetector>();
    return camera;
}

}  // namespace koz
