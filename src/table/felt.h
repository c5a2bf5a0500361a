#pragma once

// The cloth behind every menu and table: the object "MyTable".
namespace koz {

class Engine;

// Covers the camera's view, in the colour of the player's options.
void CreateFelt(Engine& engine);
// Applies that option again.
void SetBackgroundColor(Engine& engine);

}  // namespace koz
