#pragma once

#include <QDateTime>
#include <QRandomGenerator>
#include <QUrl>
#include <deque>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/config.h"
#include "engine/delayed_calls.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "engine/stage.h"
#include "engine/stored_settings.h"

namespace koz {

enum class System { Android, IPhone, Other };

struct EngineOptions {
    Screen screen{};
    System system = System::Other;
    Config config{};
    QString settings_path{};  // Empty: the stored settings live in memory only.
    quint32 seed = 1;
    QDateTime start_time = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    bool audible = false;
    // Whether `RunAside` may use worker threads. Without them everything happens on the one thread, in the
    // order of the frames, as seeded runs and tests need.
    bool worker_threads = false;
};

// One player's screen, scenes and frame loop. Nothing happens between two calls of `Step`.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();

    // Destroys every object now, for an owner whose components refer to things that go before the engine
    // does.
    void DestroyAll();

    // One frame: input, `FrameBegan`, posted actions, `Start`s, `Update`s, delayed calls, tweens, routines,
    // and last a scene load if one was asked for.
    void Step(double dt);
    // Network clients advance here, by the unscaled frame time.
    Event<double> FrameBegan;
    // Runs `action` in the next frame, unless `owner` is gone by then.
    void Post(const QObject* owner, std::function<void()> action);

    // ---- Time ----

    double TimeScale = 1;
    double Time() const { return time_; }  // Scaled seconds since the start.
    double DeltaTime() const { return delta_ * TimeScale; }
    double RealTime() const { return real_time_; }
    double RealDeltaTime() const { return delta_; }
    int64_t Frame() const { return frame_; }

    // Runs `work` away from the frames, on a worker thread when the options allow it, and otherwise at once.
    // The work shares nothing with the frames but what it is handed; they look for its result later.
    void RunAside(std::function<void()> work);
    QDateTime Now() const { return options_.start_time.addMSecs(qRound64(real_time_ * 1000)); }

    // ---- Scenes ----

    // `compose` creates the scene's objects and adds their components.
    void DefineScene(const QString& name, std::function<void()> compose);
    bool HasScene(const QString& name) const { return scenes_.contains(name); }
    // Happens at the end of the frame, or of the next one when asked for between frames. The last request
    // wins.
    void LoadScene(const QString& name);
    bool IsLoadingScene() const { return !next_scene_.isEmpty(); }
    const QString& SceneName() const { return scene_; }
    Event<QString> SceneLoaded;  // After every component has started.

    // ---- Objects ----

    Object& Create(const QString& name, Object* parent = nullptr);  // A node of the world.
    // A QML file under ui/, in front of its earlier siblings. Without a parent it joins the scene's UI.
    Object& Instantiate(const QString& file, Object* parent = nullptr, const QVariantMap& properties = {});
    // Survives scene loads. It covers the screen, and UI under it lies in front of every scene.
    Object& CreatePersistent(const QString& name);

    Object* Find(const QString& name);     // Active objects only.
    Object* FindAny(const QString& name);  // Inactive ones too.
    Object& Get(const QString& name);      // As `FindAny`, for what the scene must have.
    std::vector<Object*> FindTagged(const QString& tag);
    // Frontmost first.
    std::vector<Object*> CollidersAt(QPointF world_point);

    // The first live component, of any object, of this class or interface.
    template <class T>
    T* FindComponent() const {
        for (Component* component : components_) {
            if (T* found = component->IsDestroyed() ? nullptr : dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }

    // ---- The device ----

    const Screen& GetScreen() const { return options_.screen; }
    void SetCameraHalfHeight(double half_height);  // Until the next scene load.
    System GetSystem() const { return options_.system; }
    Config& GetConfig() { return options_.config; }
    StoredSettings& Settings() { return settings_; }
    QRandomGenerator& Random() { return random_; }
    const Input& GetInput() const { return input_; }
    Audio& GetAudio() { return audio_; }
    Stage& GetStage() { return stage_; }
    Tweens& GetTweens() { return tweens_; }

    // Only web and store addresses are opened; answers whether this was one.
    bool OpenUrl(const QString& address);
    Event<QUrl> UrlOpened;
    void Quit() { has_quit_ = true; }
    bool HasQuit() const { return has_quit_; }

private:
    friend class Component;
    friend class Object;

    void Adopt(Component* component);
    void StartNewComponents();
    void UpdateComponents();
    void SwitchScene();
    void DestroyLayer(Stage::Layer layer);
    void DeleteDestroyed();

    EngineOptions options_;
    StoredSettings settings_;
    QRandomGenerator random_;
    Audio audio_;
    Stage stage_;
    Input input_;
    Tweens tweens_;
    Routines routines_;
    DelayedCalls delayed_calls_;

    double time_ = 0;
    double real_time_ = 0;
    double delta_ = 0;
    int64_t frame_ = 0;
    bool has_quit_ = false;

    QHash<QString, std::function<void()>> scenes_;
    QString scene_;
    QString next_scene_;
    bool composing_ = false;

    std::vector<Component*> components_;  // Owned.
    std::vector<Component*> updating_;
    std::deque<Component*> asleep_;
    std::deque<Component*> unstarted_;
    std::vector<Component*> doomed_components_;
    std::vector<std::pair<QPointer<const QObject>, std::function<void()>>> posted_;
};

}  // namespace koz
