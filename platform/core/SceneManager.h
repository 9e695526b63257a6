#pragma once
#include "platform/core/Event.h"
#include "platform/core/Scene.h"

#include <deque>
#include <memory>
#include <string>

namespace platform {

class SceneBuild;

// Progress of a background scene load.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return sceneName_; }
    Event<> completed;

    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string sceneName_;
};

// Loads scenes from "scenes/<name>.json" under the resources folder. A load builds a few objects a frame; when
// it completes, the previous active scene is unloaded (its objects destroyed, except those kept across loads),
// the new scene becomes active and its objects wake. Requests made while one runs are queued.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    Scene* ActiveScene() const { return active_; }
    const std::string& ActiveSceneName() const;
    Scene* PersistentScene() const { return persistent_.get(); }

    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads the whole scene at the end of this frame.
    std::shared_ptr<AsyncOperation> LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> ReloadActiveScene() { return LoadSceneAsync(ActiveSceneName()); }
    bool IsLoading() const { return current_ != nullptr || !queue_.empty(); }
    static bool SceneExists(const std::string& name);

    Event<Scene&> sceneUnloaded;
    Event<Scene&> sceneLoaded;

    // Objects built per frame by a background load.
    int objectsPerFrame = 250;

    // Engine use: advances loading at the end of a frame.
    void Process();
    Scene* CreateScene(const std::string& name);
    // Unloads every scene (engine shutdown).
    void UnloadAll();

private:
    struct Request {
        std::string name;
        bool whole;
        std::shared_ptr<AsyncOperation> op;
    };
    void Begin(Request request);
    void Finish();

    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::deque<Request> queue_;
    std::unique_ptr<SceneBuild> current_;
    Scene* currentScene_ = nullptr;
    Request currentRequest_;
    int nextHandle_ = 1;
};

}  // namespace platform
