#include "app/app.h"

#include "app/scenes.h"

namespace koz {

App::App(AppOptions options, Network&) : options_(std::move(options)), engine_(options_.engine) {
    DefineOfflineScenes(*this);
    engine_.LoadScene("Main");
    engine_.Step(0);
}

App::~App() { engine_.DestroyAll(); }

}  // namespace koz
