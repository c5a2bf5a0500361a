/*
 * Creates the background object and sets its picture from the stored option. The two functions
 * share the object through its name, so CreateFelt must have run before SetBackgroundColor is
 * called from elsewhere.
 */
#include "table/felt.h"

#include "engine/engine.h"
#include "table/options.h"
#include "table/screen_fit.h"

namespace koz {
namespace {

constexpr auto kFelt = "MyTable";
constexpr int kBehindEverything = -1;

}  // namespace

void CreateFelt(Engine& engine) {
    Object& felt = engine.Create(kFelt);
    felt.SetWorldSprite({.sprite = {}, .size = {6, 10}, .layer = kBehindEverything});
    felt.Add<FullScreen>();
    SetBackgroundColor(engine);
}

void SetBackgroundColor(Engine& engine) {
    engine.Get(kFelt).SetSprite("felt/" + QString::number(option::BackGroundStyle.Index(engine.Settings())));
}

}  // namespace koz
