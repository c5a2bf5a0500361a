/*
 * Runs the frame loop and the lives of components and scenes. `Step` sets the clocks first, since
 * all later work of the frame reads them, and leaves the scene switch and the freeing of memory to
 * the end. A component given to `Adopt` waits in a queue for its `Start` and then joins the list
 * that is updated. It ends in two stages: `Destroy` marks it and queues it, and `DeleteDestroyed`
 * later takes it off the lists and frees it.
 */
#include "engine/engine.h"

#include <QThreadPool>

#include "engine/item_tree.h"

namespace koz {
namespace {

Component* TakeFirst(std::deque<Component*>& queue) {
    Component* first = queue.front();
    queue.pop_front();
    return first;
}

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      settings_(options_.settings_path),
      random_(options_.seed),
      audio_(options_.audible),
      stage_(*this, options_.screen),
      input_(stage_) {}

// The members go after this body, so components end while the stage, routines and delayed calls
// still exist.
Engine::~Engine() { DestroyAll(); }

void Engine::DestroyAll() {
    // Persistent objects go last, so an `OnDestroy` in a scene can still use them.
    for (const auto layer : {Stage::Layer::World, Stage::Layer::Scene, Stage::Layer::Persistent})
        DestroyLayer(layer);
    DeleteDestroyed();
}

void Engine::Step(double dt) {
    ++frame_;
    delta_ = dt;
    real_time_ += dt;
    // Needs `delta_` from above. With `dt` 0.02 and a `TimeScale` of 0.5, this clock gains 0.01
    // and the real one 0.02.
    time_ += DeltaTime();

    input_.BeginFrame();
    FrameBegan.Emit(dt);
    // The list is swapped out first, so an action may post another; that one waits for the next
    // frame.
    for (const auto& [owner, action] : std::exchange(posted_, {})) {
        if (owner) action();
    }
    StartNewComponents();
    UpdateComponents();
    delayed_calls_.RunDue(time_);
    tweens_.Advance(time_);
    routines_.ResumeDue();

    // By now no component's code is running, so its scene can be taken down under it.
    if (IsLoadingScene()) SwitchScene();
    DeleteDestroyed();
    settings_.Save();
    stage_.Present();
}

void Engine::RunAside(std::function<void()> work) {
    if (!options_.worker_threads) return work();
    QThreadPool::globalInstance()->start(std::move(work));
}

void Engine::Post(const QObject* owner, std::function<void()> action) {
    posted_.emplace_back(owner, std::move(action));
}

void Engine::Adopt(Component* component) {
    components_.push_back(component);
    // Queued before `Awake` runs, so components that `Awake` adds will start after this one.
    unstarted_.push_back(component);
    if (composing_) {
        asleep_.push_back(component);
    } else {
        component->Awake();
    }
}

void Engine::StartNewComponents() {
    // A `Start` may add components; they join the end of the queue and start in this same pass.
    while (!unstarted_.empty()) {
        Component* component = TakeFirst(unstarted_);
        if (component->IsDestroyed()) continue;
        updating_.push_back(component);
        component->Start();
    }
}

void Engine::UpdateComponents() {
    // A component added by an `Update` goes to `unstarted_`, so this list does not grow while it
    // is walked.
    for (Component* component : updating_) {
        if (component->Enabled && !component->IsDestroyed() && component->GetObject().IsActive())
            component->Update();
    }
    // The base `Update` clears `has_update_`, so a class that does not override it is called once
    // and then dropped. A disabled component stays listed until it has had that call.
    std::erase_if(updating_, [](const Component* component) { return !component->has_update_; });
}

void Engine::DefineScene(const QString& name, std::function<void()> compose) {
    scenes_[name] = std::move(compose);
}

void Engine::LoadScene(const QString& name) {
    if (!HasScene(name)) return qWarning("There is no scene \"%s\"", qPrintable(name));
    next_scene_ = name;
}

void Engine::SwitchScene() {
    DestroyLayer(Stage::Layer::World);
    DestroyLayer(Stage::Layer::Scene);
    DeleteDestroyed();
    // Emptied before the scene is composed, so a `LoadScene` from its own `Awake` or `Start` is
    // kept and served at the end of the next frame.
    scene_ = std::exchange(next_scene_, {});
    SetCameraHalfHeight(Screen().half_height);

    composing_ = true;
    scenes_.value(scene_)();
    composing_ = false;
    // The queue must be emptied here, because `DeleteDestroyed` does not take dead components out
    // of it.
    while (!asleep_.empty()) {
        if (Component* component = TakeFirst(asleep_); !component->IsDestroyed()) component->Awake();
    }
    StartNewComponents();
    SceneLoaded.Emit(scene_);
}

void Engine::DestroyLayer(Stage::Layer layer) {
    for (QQuickItem* item : stage_.LayerItem(layer)->childItems()) stage_.ObjectOf(item)->Destroy();
}

void Engine::DeleteDestroyed() {
    routines_.DropEnded();
    if (!doomed_components_.empty()) {
        const auto is_destroyed = [](const Component* component) { return component->IsDestroyed(); };
        // The test reads the components themselves, so the lists have to be purged before the
        // deletes below.
        std::erase_if(components_, is_destroyed);
        std::erase_if(updating_, is_destroyed);
        std::erase_if(unstarted_, is_destroyed);
        // Last first: a component may hold references to those added before it.
        const std::vector<Component*> doomed = std::exchange(doomed_components_, {});
        for (auto component = doomed.rbegin(); component != doomed.rend(); ++component) {
            std::erase((*component)->GetObject().components_, *component);
            delete *component;
        }
    }
    stage_.DeleteDiscarded();
}

Object& Engine::Create(const QString& name, Object* parent) {
    return stage_.CreateNode(name, Stage::Layer::World, parent);
}

Object& Engine::Instantiate(const QString& file, Object* parent, const QVariantMap& properties) {
    return stage_.Instantiate(file, parent ? parent->Item() : stage_.LayerItem(Stage::Layer::Scene),
                              properties);
}

Object& Engine::CreatePersistent(const QString& name) {
    Object& object = stage_.CreateNode(name, Stage::Layer::Persistent, nullptr);
    object.SetSize(stage_.Root()->size());
    return object;
}

Object* Engine::Find(const QString& name) {
    return stage_.ObjectOf(FindItemNamed(stage_.Root(), Include::ActiveOnly, name));
}

Object* Engine::FindAny(const QString& name) {
    return stage_.ObjectOf(FindItemNamed(stage_.Root(), Include::Inactive, name));
}

Object& Engine::Get(const QString& name) {
    Object* found = FindAny(name);
    // `qFatal` ends the program, which is why the answer can be a reference.
    if (!found) qFatal("The scene \"%s\" has no \"%s\"", qPrintable(scene_), qPrintable(name));
    return *found;
}

std::vector<Object*> Engine::FindTagged(const QString& tag) {
    std::vector<Object*> tagged;
    ForEachItem(stage_.Root(), Include::ActiveOnly, [&](QQuickItem* item) {
        if (item->property("tag") == tag) tagged.push_back(stage_.ObjectOf(item));
    });
    return tagged;
}

std::vector<Object*> Engine::CollidersAt(QPointF world_point) {
    std::vector<Object*> hits = stage_.ObjectsUnder(stage_.LayerItem(Stage::Layer::World));
    std::erase_if(
        hits, [&](const Object* object) { return !object->IsActive() || !object->Collides(world_point); });
    // Sorts back to front, then reverses. Sprites A and B of equal rank and a higher C come out as
    // C, B, A: among equals, the later one is in front. An object without a sprite ranks as layer
    // 0, order 0.
    std::ranges::stable_sort(hits, {}, [](const Object* object) {
        const auto& sprite = object->GetWorldSprite();
        return sprite ? std::pair(sprite->layer, sprite->order) : std::pair(0, 0);
    });
    std::ranges::reverse(hits);
    return hits;
}

void Engine::SetCameraHalfHeight(double half_height) {
    options_.screen.half_height = half_height;
    stage_.WorldChanged();
}

bool Engine::OpenUrl(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    // QUrl gives the scheme in lower case, so capitals in the address make no difference.
    const bool allowed = url.isValid() && !url.host().isEmpty() &&
                         QStringList{"http", "https", "market", "itms-apps"}.contains(url.scheme());
    if (allowed) UrlOpened.Emit(url);
    return allowed;
}

}  // namespace koz
