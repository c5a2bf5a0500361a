#pragma once

// The game's own pages, whose addresses are operator settings.
namespace koz {

class Engine;

void OpenFacebookPage(Engine& engine);
void OpenPrivacyPolicy(Engine& engine);
// In the device's app store. What is not an iPhone gets the Android page.
void OpenStorePage(Engine& engine);
// The same page, on phones only.
void OpenRatingPage(Engine& engine);

}  // namespace koz
