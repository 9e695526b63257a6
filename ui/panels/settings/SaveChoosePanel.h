#pragma once
#include "frame/cloud/CloudSave.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui/panels/settings/SaveChooseElement.h"

#include <functional>
#include <vector>

namespace platform {
class Template;
class Transform;
}  // namespace platform

// The choice between the device progress and the cloud progress: pauses the game while it is open, shows one
// entry per snapshot and calls back once with the one pressed.
class SaveChoosePanel : public platform::Component {
public:
    using CallBack = std::function<void(const CloudSave*)>;

    platform::Template* elementPrefab = nullptr;
    platform::Ref<platform::Transform> elementsRoot;

    template <class V>
    void Fields(V& v) {
        v("elementPrefab", elementPrefab);
        v("elementsRoot", elementsRoot);
    }

    // Without a panel template the callback is called at once with none.
    static void ShowChoose(const CloudSave& save1, const CloudSave& save2, CallBack callBack);
    void Initialize(const CloudSave& save1, const CloudSave& save2, CallBack callBack);
    void Clear();
    void ElementOnOnSelect(SaveChooseElement* element);
    const std::vector<platform::Ref<SaveChooseElement>>& Elements() const { return elements_; }

    void Awake() override;
    void OnDestroy() override;

private:
    CloudSave save1_;
    CloudSave save2_;
    CallBack callBack_;
    std::vector<platform::Ref<SaveChooseElement>> elements_;
    std::vector<platform::Subscription> subscriptions_;
};
