/*
 * Runs scene loads one after another from a queue. LoadScene and LoadSceneAsync only queue a
 * request; Process takes it up, Begin reads the file and creates the scene, SceneBuild::Step fills
 * it over one or more calls, and Finish swaps it with the active scene. The caller follows a load
 * through the shared AsyncOperation, which reports failures too.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/ConfinedName.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneBuild.h"

#include <climits>

namespace platform {

SceneManager::SceneManager() {
    // Kept outside scenes_ with handle 0, while CreateScene counts from 1, so a scene swap doesn't
    // touch it.
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    persistent_->loaded_ = true;
    active_ = CreateScene("Untitled");
    active_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

const std::string& SceneManager::ActiveSceneName() const {
    return active_->name();
}

Scene* SceneManager::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
    return scenes_.back().get();
}

bool SceneManager::SceneExists(const std::string& name) {
    return IsConfinedName(name) && Resources::Exists("scenes/" + name + ".json");
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    queue_.push_back({name, false, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    queue_.push_back({name, true, op});
    return op;
}

void SceneManager::Begin(Request request) {
    currentRequest_ = std::move(request);
    const std::string file = "scenes/" + currentRequest_.name + ".json";
    // The request is cleared before completed is raised, so a handler finds no stale load and may
    // queue another; the local op keeps the operation alive meanwhile. A failed load also ends
    // with done set and progress 1, so callers must check failed().
    auto fail = [&](const std::string& why) {
        Log::Error("Scene \"{}\" could not be loaded: {}", currentRequest_.name, why);
        auto op = currentRequest_.op;
        op->failed_ = true;
        op->done_ = true;
        op->progress_ = 1;
        currentRequest_ = {};
        op->completed.Raise();
    };
    if (!IsConfinedName(currentRequest_.name)) return fail("a scene's name stays inside the scenes folder");
    auto text = Resources::ReadText(file);
    if (!text) return fail("no file " + Resources::PathOf(file));
    std::string error;
    auto doc = ParseJson(*text, &error);
    if (!doc || !doc->is_object()) return fail(Resources::PathOf(file) + " is not valid JSON: " + error);
    // Created only once the file has parsed, so a failed load leaves no empty scene behind.
    Scene* scene = CreateScene(currentRequest_.name);
    const Json objects = doc->contains("objects") ? (*doc)["objects"] : Json::array();
    current_ = std::make_unique<SceneBuild>(objects, Resources::PathOf(file), scene);
    currentScene_ = scene;
}

void SceneManager::Process() {
    // A request that fails in Begin leaves current_ null, and the next one is tried in the same
    // call. The bound stops handlers that answer each failure with another bad request.
    for (int guard = 0; guard < 64; ++guard) {
        if (!current_) {
            if (queue_.empty()) return;
            Request r = std::move(queue_.front());
            queue_.pop_front();
            Begin(std::move(r));
            if (!current_) continue;
        }
        int budget = currentRequest_.whole ? INT_MAX : objectsPerFrame;
        if (!current_->Step(budget)) {
            // Building fills the first 0.9 and Finish sets 1: with 250 of 1000 objects built this
            // gives 0.225.
            currentRequest_.op->progress_ = 0.9f * current_->Progress();
            return;
        }
        Finish();
        if (!currentRequest_.whole && !queue_.empty()) return;  // the next load starts next frame
    }
}

void SceneManager::Finish() {
    Engine& engine = Engine::Current();
    // The load's state moves into locals first, so handlers raised below can ask for new loads.
    std::unique_ptr<SceneBuild> build = std::move(current_);
    Request request = std::move(currentRequest_);
    currentRequest_ = {};
    Scene* next = currentScene_;
    currentScene_ = nullptr;
    Scene* old = active_;
    engine.DestroySceneObjects(old);
    old->loaded_ = false;
    sceneUnloaded.Raise(*old);
    engine.NotifySceneUnloaded(*old);
    active_ = next;
    active_->loaded_ = true;
    // The old scene is freed only after the unload notices that refer to it, and the new one is
    // already active when Activate runs its objects' hooks.
    std::erase_if(scenes_, [old](const std::unique_ptr<Scene>& s) { return s.get() == old; });
    build->Activate();
    request.op->progress_ = 1;
    request.op->done_ = true;
    sceneLoaded.Raise(*active_);
    request.op->completed.Raise();
}

void SceneManager::UnloadAll() {
    Engine& engine = Engine::Current();
    // A half-built scene is already in scenes_, so the loop below destroys its objects too.
    current_.reset();
    for (auto& s : scenes_)
        engine.DestroySceneObjects(s.get());
    engine.DestroySceneObjects(persistent_.get());
}

}  // namespace platform
