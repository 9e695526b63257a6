#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Template;
}  // namespace platform

// The developer menu's cheat panel: jumps to any level, finishes the current one, grants money, every inventory
// item and every riding animal, and opens the performance test.
class DebugPanel : public platform::Component {
public:
    static constexpr int GRANTED_MONEY = 10000;
    static constexpr const char* PERFORMANCE_TEST_SCENE = "PerformanceTest";

    // A template with a level button (ILevelSelectionButton); one is made per level under selectionParent.
    platform::Template* selectionPrefab = nullptr;
    platform::Ref<platform::GameObject> selectionParent;

    template <class V>
    void Fields(V& v) {
        v("selectionPrefab", selectionPrefab);
        v("selectionParent", selectionParent);
    }

    void Start() override;

    void SetLevel(int id);
    void FinishLevel();
    void GiveMoney();
    void GrantItems();
    void GrantAllAnimals();
    void OpenPerformanceTest();
    void Deactivate();
    void DisableUI() { Deactivate(); }

    bool IsInitialized() const { return isInitialized; }

private:
    bool isInitialized = false;
};
