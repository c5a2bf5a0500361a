/*
 * Each function reads an address from the engine's configuration by its key and has the engine
 * open it; the rating page first checks which system it runs on.
 */
#include "table/product_links.h"

#include "engine/engine.h"

namespace koz {

void OpenFacebookPage(Engine& engine) { engine.OpenUrl(engine.GetConfig().Text("links/facebook")); }

void OpenPrivacyPolicy(Engine& engine) { engine.OpenUrl(engine.GetConfig().Text("links/privacy")); }

void OpenStorePage(Engine& engine) {
    const bool iphone = engine.GetSystem() == System::IPhone;
    engine.OpenUrl(engine.GetConfig().Text(iphone ? "links/iphone_store" : "links/android_store"));
}

// The check comes first because OpenStorePage sends every system but IPhone to the Android page,
// Other included.
void OpenRatingPage(Engine& engine) {
    if (engine.GetSystem() != System::Other) OpenStorePage(engine);
}

}  // namespace koz
