#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemOrder.h"
#include "platform/core/Time.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace platform {

class Template;

// A facility that the engine loop drives (physics, tweens, the camera rig, rendering, input, audio).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnAttach() {}  // once added to an engine, with that engine current
    virtual void OnInput() {}
    virtual void OnFixedStep(float /*dt*/) {}  // after FixedUpdate of components
    virtual void OnAfterRoutines() {}          // tweens
    virtual void OnAfterLateUpdate() {}        // camera rig
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}  // after end-of-frame routines, before deferred destroys
    virtual void OnSceneUnloaded(Scene& /*scene*/) {}
    // Its place inside each phase.
    virtual SystemOrder Order() const { return SystemOrder::Anywhere; }
};

// The engine: owns every game object and the run's state, runs the frame loop and its systems.
// Frame order: input → fixed steps (FixedUpdate, physics, trigger and contact callbacks) → Start of new
// components → Update → routines → tweens → LateUpdate → camera rig → render → end-of-frame routines →
// deferred destroys → scene loading.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // One frame of the given real length.
    void Step(double unscaledDt);
    // One frame, its length read from the clock.
    void RunFrame();
    // Frames until Application::Quit or maxFrames (negative: no limit).
    void Run(long maxFrames = -1);
    void SetClock(std::unique_ptr<Clock> clock);
    Clock& GetClock() { return *clock_; }

    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <class T, class... A>
    T& GetOrAddSystem(A&&... args) {
        if (T* t = GetSystem<T>()) return *t;
        return static_cast<T&>(AddSystem(std::make_unique<T>(std::forward<A>(args)...)));
    }
    EngineSystem& AddSystem(std::unique_ptr<EngineSystem> system);

    SceneManager& Scenes() { return *scenes_; }
    // Routines, time, input, settings and caches of this run (see RunState).
    RunState& State() { return state_; }

    // Object store and lifecycle (used by GameObject, Component and the loaders).
    GameObject* NewGameObject(std::string name, Scene* scene);
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void QueueDestroy(Object* o, float delay);
    void DestroyNow(Object* o);
    void DestroySceneObjects(Scene* scene);
    void NotifySceneUnloaded(Scene& scene);

private:
    std::vector<EngineSystem*> SystemsSnapshot() const;
    void RunFixedSteps();
    // A hook may create a system: run over a copy so the list can grow meanwhile.
    template <class F>
    void ForEachSystem(F&& f) {
        std::vector<EngineSystem*> snapshot;
        snapshot.reserve(systems_.size());
        for (auto& s : systems_)
            snapshot.push_back(s.get());
        for (EngineSystem* s : snapshot)
            f(*s);
    }
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    template <class F>
    void RunHook(uint8_t hook, F call);
    void ProcessDestroys();
    void CompactStores();
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);

    RunState state_;
    std::unique_ptr<Clock> clock_;
    double lastClock_ = -1;
    double fixedAccumulator_ = 0;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> live_;
    // Beside each live component, the frame hooks it still wants called.
    std::vector<uint8_t> liveHooks_;
    std::vector<Component*> pendingStart_;
    struct DelayedDestroy {
        Ref<Object> target;
        double time;
    };
    std::vector<DelayedDestroy> destroys_;
    // Places left empty by destroyed objects and disabled components; closed up once they are many.
    size_t objectHoles_ = 0;
    size_t liveHoles_ = 0;
    bool updating_ = false;
};

// Scene-level operations, as game code calls them.
void Destroy(Object* o, float delay = 0);
void DestroyImmediate(Object* o);
void DontDestroyOnLoad(GameObject* go);
// Copies of a template or of a live object (with its children); references inside the copy point into it.
GameObject* Instantiate(Template* t, Transform* parent = nullptr);
GameObject* Instantiate(Template* t, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Quits the loop, the target frame rate and the window's focus and pause notifications. The quit request, frame
// rate, focus and the events belong to the run; headless and mobile describe the process's platform and are set
// before any engine starts.
class Application {
public:
    static void Quit();
    static bool QuitRequested();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isHeadless() { return headless_; }
    static void SetHeadless(bool h) { headless_ = h; }
    // A phone build (safe areas apply); false on the desktop and headless.
    static bool isMobilePlatform() { return mobilePlatform_; }
    static void SetMobilePlatform(bool m) { mobilePlatform_ = m; }
    static bool isFocused();
    static Event<bool>& focusChanged();
    static Event<bool>& pauseChanged();
    static void SetFocused(bool f);

private:
    static inline bool headless_ = true;
    static inline bool mobilePlatform_ = false;
};

}  // namespace platform
