/*
 * Runs the frame loop and owns the game objects, the systems and the scene manager. Step takes
 * each frame through a fixed order, from input to the removal of destroyed objects. Enabled
 * components sit in live_, with a byte per place in liveHooks_ for the hooks still worth calling.
 * Removal leaves an empty place, so walks by index stay valid until CompactStores closes the gaps.
 * Instantiate copies objects by writing them to JSON and building from that, the same way it
 * builds templates.
 */
#include "platform/core/Engine.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneBuild.h"
#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

namespace platform {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
    Log::SetFrameSource(&Time::frameCount);
    if (g_current) Log::Error("A second engine was created; the first one stays current");
    if (!g_current) {
        g_current = this;
        RunState::ClearDetached();
    }
    clock_ = std::make_unique<SteadyClock>();
    scenes_ = std::make_unique<SceneManager>();
}

// Order matters: the scenes are unloaded while the systems still exist, and g_current is cleared
// last because hooks and destructors run on the way may ask for the current engine. The second
// StopAll catches routines started during the unload.
Engine::~Engine() {
    Routines::StopAll();
    scenes_->UnloadAll();
    CompactStores();
    objects_.clear();
    systems_.clear();
    scenes_.reset();
    Routines::StopAll();
    state_.Clear();
    if (g_current == this) {
        g_current = nullptr;
        RunState::ClearDetached();
    }
}

Engine& Engine::Current() {
    // Needs a living engine; code that may run without one uses CurrentOrNull.
    return *g_current;
}
Engine* Engine::CurrentOrNull() {
    return g_current;
}

void Engine::SetClock(std::unique_ptr<Clock> clock) {
    clock_ = std::move(clock);
    // Readings of two clocks can't be compared, so the next frame counts as the first and gets a
    // time step of 0.
    lastClock_ = -1;
}

EngineSystem& Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
    EngineSystem& ref = *system;
    systems_.push_back(std::move(system));
    // A stable sort keeps systems of equal order as they were added. ref points at the system, not
    // at its place in the list, so it survives the sort.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    ref.OnAttach();
    return ref;
}

void Engine::RunFrame() {
    double now = clock_->Now();
    double dt = lastClock_ < 0 ? 0 : now - lastClock_;
    lastClock_ = now;
    Step(dt);
}

void Engine::Run(long maxFrames) {
    using clock = std::chrono::steady_clock;
    // A negative maxFrames runs until quit is requested.
    for (long frame = 0; (maxFrames < 0 || frame < maxFrames) && !Application::QuitRequested(); ++frame) {
        auto start = clock::now();
        RunFrame();
        int fps = Application::targetFrameRate();
        if (!Application::isHeadless() && fps > 0) {
            auto budget = std::chrono::duration<double>(1.0 / fps);
            auto spent = clock::now() - start;
            // At 60 frames per second the budget is about 16.7 ms, so a frame that took 5 ms
            // sleeps 11.7 ms. A frame over budget does not sleep, and headless runs are not held
            // back at all.
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
}

void Engine::Step(double unscaledDt) {
    Time::BeginFrame(unscaledDt);
    ForEachSystem([&](EngineSystem& s) { s.OnInput(); });
    RunFixedSteps();
    // Starts come after the fixed steps and RunHook skips components not yet started, so a new one
    // gets its Start before its first Update, and its first FixedUpdate in a later frame.
    RunStarts();
    RunUpdates();
    Routines::RunFrameWaits();
    ForEachSystem([&](EngineSystem& s) { s.OnAfterRoutines(); });
    RunLateUpdates();
    ForEachSystem([&](EngineSystem& s) { s.OnAfterLateUpdate(); });
    ForEachSystem([&](EngineSystem& s) { s.OnRender(); });
    Routines::RunEndOfFrame();
    ForEachSystem([&](EngineSystem& s) { s.OnEndOfFrame(); });
    // Removal waits until rendering and the end-of-frame work are done, so an object queued during
    // the frame stays usable for the rest of it.
    ProcessDestroys();
    scenes_->Process();
    CompactStores();
}

void Engine::RunFixedSteps() {
    float fixed = Time::fixedDeltaTime();
    if (fixed <= 0) return;
    fixedAccumulator_ += Time::deltaTime();
    int steps = 0;
    // Caps the catch-up work: a step of 0.02 with a maximum of 0.33 gives 16 + 1 = 17 steps at
    // most.
    const int maxSteps = std::max(1, static_cast<int>(Time::maximumDeltaTime() / fixed) + 1);
    // The remainder is carried over: 0.05 with a step of 0.02 runs two steps and leaves 0.01. The
    // small tolerance keeps a rounding error from putting off a step that is due.
    while (fixedAccumulator_ + 1e-7 >= fixed && steps < maxSteps) {
        fixedAccumulator_ -= fixed;
        ++steps;
        Time::SetInFixed(true);
        // While this is set CompactStores returns at once, so no place moves under the walk.
        updating_ = true;
        RunHook(Component::kFixedUpdateHook, [](Component* c) { c->FixedUpdate(); });
        updating_ = false;
        ForEachSystem([&](EngineSystem& s) { s.OnFixedStep(fixed); });
        Time::SetInFixed(false);
    }
    // At the cap, all but one step of the backlog is dropped, so one slow frame does not burden
    // the ones after it.
    if (steps == maxSteps) fixedAccumulator_ = std::min<double>(fixedAccumulator_, fixed);
}

template <class F>
void Engine::RunHook(uint8_t hook, F call) {
    // Components enabled during the walk wait for the next one.
    size_t n = live_.size();
    // Walks by index, as a hook may enable components and make live_ reallocate.
    for (size_t i = 0; i < n; ++i) {
        if (!(liveHooks_[i] & hook)) continue;
        Component* c = live_[i];
        if (!c || !c->started_ || !c->enabledState_) continue;
        // An empty base hook sets its bit in idleHooks_, and the place then loses that bit: 7
        // without Update's 1 leaves 6. An override must therefore not call the base version, or it
        // would be skipped from then on as well.
        call(c);
        // A component disabled or destroyed by its own hook has left its place.
        if (live_[i] == c && (c->idleHooks_ & hook)) liveHooks_[i] &= static_cast<uint8_t>(~hook);
    }
}

void Engine::RunStarts() {
    // The size is read anew each time, so a component enabled by another's Start is started in the
    // same frame.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->started_ || !c->enabledState_ || c->destroyPending_) continue;
        c->started_ = true;
        c->Start();
    }
    // A component disabled before its Start stays listed and is listed again when enabled; the
    // started_ test above keeps Start to one call.
    std::erase_if(pendingStart_, [](Component* c) { return !c || c->started_; });
}

void Engine::RunUpdates() {
    updating_ = true;
    RunHook(Component::kUpdateHook, [](Component* c) { c->Update(); });
    updating_ = false;
}

void Engine::RunLateUpdates() {
    updating_ = true;
    RunHook(Component::kLateUpdateHook, [](Component* c) { c->LateUpdate(); });
    updating_ = false;
}

GameObject* Engine::NewGameObject(std::string name, Scene* scene) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    raw->scene_ = scene ? scene : scenes_->ActiveScene();
    // Must match the place in objects_, as destruction finds the object through it.
    raw->storeIndex_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(go));
    return raw;
}

void Engine::EnableComponent(Component* c) {
    if (c->enabledState_) return;
    // State and place are set before the hook runs, so OnEnable can start routines or disable the
    // component again.
    c->enabledState_ = true;
    c->liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(c);
    // Hooks found idle in an earlier enabled spell stay off.
    liveHooks_.push_back(Component::kFrameHooks & ~c->idleHooks_);
    if (!c->started_) pendingStart_.push_back(c);
    c->OnEnable();
}

void Engine::DisableComponent(Component* c) {
    if (!c->enabledState_) return;
    c->enabledState_ = false;
    if (c->liveIndex_ >= 0 && c->liveIndex_ < static_cast<int>(live_.size()) && live_[c->liveIndex_] == c) {
        // Emptied rather than erased, so the liveIndex_ of the others stays right and a running
        // walk skips the place.
        live_[c->liveIndex_] = nullptr;
        liveHooks_[c->liveIndex_] = 0;
        ++liveHoles_;
    }
    c->liveIndex_ = -1;
    // enabledState_ is already false, so OnDisable can't start new routines after this stop.
    Routines::StopAllOf(c);
    c->OnDisable();
}

void Engine::QueueDestroy(Object* o, float delay) {
    if (!o) return;
    // Held by Ref, so a target destroyed before its time reads as null and is dropped. A negative
    // delay counts as 0.
    destroys_.push_back({Ref<Object>(o), Time::timeAsDouble() + std::max(0.0f, delay)});
}

void Engine::ProcessDestroys() {
    // OnDestroy may queue more objects, so further passes remove those already due in the same
    // frame. The limit ends a chain that keeps feeding itself; what is left waits for the next
    // frame.
    for (int pass = 0; pass < 16 && !destroys_.empty(); ++pass) {
        double now = Time::timeAsDouble();
        std::vector<Object*> due;
        std::erase_if(destroys_, [&](DelayedDestroy& d) {
            if (!d.target) return true;
            if (d.time > now + 1e-9) return false;
            // Due objects are collected and taken off the queue first, because the hooks run by
            // DestroyNow may add to destroys_.
            due.push_back(d.target.Get());
            return true;
        });
        if (due.empty()) break;
        std::vector<Ref<Object>> refs(due.begin(), due.end());
        for (auto& r : refs)  // an earlier one may have taken a later one with it
            if (r) DestroyNow(r.Get());
    }
}

void Engine::DestroyNow(Object* o) {
    if (!o) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(c);
    } else {
        Log::Error("Destroying the asset \"{}\" is not allowed", o->Name());
    }
}

void Engine::DestroyGameObjectNow(GameObject* go) {
    // Stops a hook that destroys the same object again from starting over.
    if (go->destroyPending_) return;
    // The walk puts each parent before its descendants, which the reverse loop at the end relies
    // on.
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        subtree.push_back(g);
        for (Transform* c : g->transform()->children())
            stack.push_back(c->gameObject());
    }
    // The whole subtree is marked before any hook runs, so a hook that destroys one of its objects
    // has no further effect.
    for (GameObject* g : subtree)
        g->destroyPending_ = true;
    go->RefreshActive();  // OnDisable of every enabled component
    for (GameObject* g : subtree) {
        for (auto& c : g->components()) {
            c->destroyPending_ = true;
            Routines::StopAllOf(c.get());
        }
        // The size is read on each pass, as OnDestroy may change the list. A component that never
        // awoke gets no OnDestroy.
        for (size_t i = 0; i < g->components().size(); ++i) {
            Component* c = g->components()[i].get();
            if (c->awoken_) c->OnDestroy();
        }
    }
    // These pointers don't own anything and would dangle once the objects are freed below.
    for (auto& p : pendingStart_)
        if (p && p->gameObject()->destroyPending_) p = nullptr;
    if (go->transform()->parent()) go->transform()->SetParent(nullptr, true);
    // Children before parents, so no transform outlives the list it sits in.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* g = *it;
        g->transform()->DetachAll();
        int idx = g->storeIndex_;
        if (idx >= 0 && idx < static_cast<int>(objects_.size()) && objects_[idx].get() == g) {
            // Frees the object but keeps its place, so the other storeIndex_ values stay valid.
            objects_[idx].reset();
            ++objectHoles_;
        }
    }
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->IsTransform()) {
        Log::Error("A Transform can't be destroyed; destroy its game object");
        return;
    }
    if (c->destroyPending_) return;
    // Set before the hooks, so a SetEnabled called from them runs no further hook and a second
    // destroy returns above.
    c->destroyPending_ = true;
    if (c->enabledState_) DisableComponent(c);
    Routines::StopAllOf(c);
    if (c->awoken_) c->OnDestroy();
    for (auto& p : pendingStart_)
        if (p == c) p = nullptr;
    c->gameObject()->RemoveComponent(c);
}

void Engine::DestroySceneObjects(Scene* scene) {
    // Roots are collected first because destruction runs hooks that may create objects and change
    // objects_. Children go with their root.
    std::vector<GameObject*> roots;
    for (auto& go : objects_)
        if (go && go->scene() == scene && !go->transform()->parent() && !go->destroyPending_) roots.push_back(go.get());
    for (GameObject* r : roots) {
        Ref<GameObject> alive(r);
        if (alive) DestroyGameObjectNow(r);
    }
}

void Engine::NotifySceneUnloaded(Scene& scene) {
    ForEachSystem([&](EngineSystem& s) { s.OnSceneUnloaded(scene); });
}

void Engine::CompactStores() {
    if (updating_) return;
    // Every walk skips the empty places; closing them up costs a pass over the whole store, so it waits until they
    // are an eighth of it.
    std::erase(pendingStart_, nullptr);
    // With 100 places, 12 holes wait (96 < 100) and 13 are closed up (104).
    if (objectHoles_ > 0 && objectHoles_ * 8 >= objects_.size()) {
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return !g; });
        for (size_t i = 0; i < objects_.size(); ++i)
            objects_[i]->storeIndex_ = static_cast<int>(i);
        objectHoles_ = 0;
    }
    if (liveHoles_ > 0 && liveHoles_ * 8 >= live_.size()) {
        // Both lists are packed together and in order, so bytes stay with their components and the
        // update order does not change.
        size_t kept = 0;
        for (size_t i = 0; i < live_.size(); ++i)
            if (live_[i]) {
                live_[kept] = live_[i];
                liveHooks_[kept] = liveHooks_[i];
                live_[kept]->liveIndex_ = static_cast<int>(kept);
                ++kept;
            }
        live_.resize(kept);
        liveHooks_.resize(kept);
        liveHoles_ = 0;
    }
}

// ---- scene-level operations ----

void Destroy(Object* o, float delay) {
    Engine::Current().QueueDestroy(o, delay);
}

void DestroyImmediate(Object* o) {
    Engine::Current().DestroyNow(o);
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Transform* t = go->transform();
    // DestroySceneObjects picks roots by scene and destroys whole subtrees, so a child would still
    // go with its parent; only a root in the persistent scene is passed over.
    if (t->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects; \"{}\" is moved to the root", go->Name());
        t->SetParent(nullptr, true);
    }
    go->SetScene(Engine::Current().Scenes().PersistentScene());
}

namespace {

GameObject* BuildFrom(const Json& desc, const std::string& file, Transform* parent,
                      const std::unordered_map<int64_t, Object*>* externals) {
    Scene* scene = parent ? parent->gameObject()->scene() : Engine::Current().Scenes().ActiveScene();
    Json list = Json::array({desc});
    SceneBuild build(list, file, scene, parent);
    build.SetExternals(externals);
    build.Step(INT_MAX);
    if (build.Roots().empty()) return nullptr;
    GameObject* root = build.Roots().front();
    // Renamed before activation, so code run by it sees the final name.
    root->SetName(root->Name() + "(Clone)");
    build.Activate();
    return root;
}

Json WriteSubtree(GameObject* go, WriteContext& ctx, bool isRoot) {
    Json desc = Json::object();
    desc["id"] = static_cast<int64_t>(go->InstanceId());
    desc["name"] = go->Name();
    desc["tag"] = go->tag();
    desc["layer"] = go->layer();
    desc["active"] = go->activeSelf();
    Transform* t = go->transform();
    // A root is written with its world pose, since it will have no parent; children keep their
    // pose relative to the parent. Scale is local in both cases.
    Vector3 p = isRoot ? t->position() : t->localPosition();
    Quaternion q = isRoot ? t->rotation() : t->localRotation();
    Vector3 s = t->localScale();
    desc["position"] = {p.x, p.y, p.z};
    desc["rotation"] = {q.x, q.y, q.z, q.w};
    desc["scale"] = {s.x, s.y, s.z};
    Json comps = Json::array();
    for (auto& c : go->components()) {
        // The transform is already covered by the pose fields above.
        if (c->IsTransform() || c->destroyPending_) continue;
        const TypeInfo* info = TypeRegistry::Get().FindFor(typeid(*c));
        if (!info) {
            // Only this component is left out; the rest of the object is still copied.
            Log::Error("Instantiate: component of \"{}\" has an unregistered type and is not copied", go->Name());
            continue;
        }
        Json cj = Json::object();
        cj["type"] = info->name;
        cj["id"] = static_cast<int64_t>(c->InstanceId());
        cj["enabled"] = c->enabled();
        cj["fields"] = WriteObjectFields(*c, ctx);
        comps.push_back(std::move(cj));
    }
    desc["components"] = std::move(comps);
    Json kids = Json::array();
    for (Transform* child : t->children())
        if (!child->gameObject()->destroyPending_) kids.push_back(WriteSubtree(child->gameObject(), ctx, false));
    desc["children"] = std::move(kids);
    return desc;
}

}  // namespace

GameObject* Instantiate(Template* t, Transform* parent) {
    if (!t) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    Resources::CheckNotFreed(t, "Instantiate");
    return BuildFrom(t->root, t->file, parent, nullptr);
}

GameObject* Instantiate(Template* t, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    GameObject* go = Instantiate(t, parent);
    // Applied after the copy was activated, so code run on activation still sees the pose from the
    // template.
    if (go) go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the original is missing");
        return nullptr;
    }
    WriteContext ctx;
    ctx.byInstanceId = true;
    // Without a parent the copy stands where the original stands in the world. With one it keeps
    // the local pose: an original at local x = 2 under a parent at 10 is copied to 12 without a
    // parent, and to 52 under an unrotated, unscaled parent at 50.
    Json desc = WriteSubtree(original, ctx, parent == nullptr);
    if (parent) {
        Transform* t = original->transform();
        Vector3 p = t->localPosition();
        Quaternion q = t->localRotation();
        desc["position"] = {p.x, p.y, p.z};
        desc["rotation"] = {q.x, q.y, q.z, q.w};
    }
    // ctx is local, but the build is finished before BuildFrom returns, so its externals live long
    // enough.
    return BuildFrom(desc, "copy of " + original->Name(), parent, &ctx.externals);
}

GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    GameObject* go = Instantiate(original, parent);
    if (go) go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

namespace {
struct ApplicationState {
    bool quit = false;
    int targetFrameRate = 60;
    bool focused = true;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
};
ApplicationState& AppState() {
    return RunState::Get<ApplicationState>();
}
}  // namespace

void Application::Quit() {
    // Only sets a flag, which Run tests before each frame, so the current frame still completes.
    AppState().quit = true;
}
bool Application::QuitRequested() {
    return AppState().quit;
}
int Application::targetFrameRate() {
    return AppState().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    // Zero or less turns off the sleep in Run.
    AppState().targetFrameRate = fps;
}
bool Application::isFocused() {
    return AppState().focused;
}
Event<bool>& Application::focusChanged() {
    return AppState().focusChanged;
}
Event<bool>& Application::pauseChanged() {
    return AppState().pauseChanged;
}

void Application::SetFocused(bool f) {
    ApplicationState& s = AppState();
    if (s.focused == f) return;
    // Stored before the event is raised, so a listener that asks isFocused gets the new value; an
    // unchanged state raises nothing.
    s.focused = f;
    s.focusChanged.Raise(f);
}

}  // namespace platform
