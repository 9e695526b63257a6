/*
 * Opens the choice between two saves and reports the outcome. ShowChoose reuses a panel it finds
 * in the scene or creates one, and calls back with null when it can do neither. Initialize keeps
 * its own copies of the saves, builds an entry for each and subscribes to its press. The press
 * hands over the chosen save and destroys the panel. The time scale is 0 from Awake until
 * OnDestroy sets it to 1.
 */
#include "ui/panels/settings/SaveChoosePanel.h"

#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "ui/GameUiConfig.h"

BLOCKYARD_REGISTER(SaveChoosePanel);

void SaveChoosePanel::ShowChoose(const CloudSave& save1, const CloudSave& save2, CallBack callBack) {
    const ::GameConfig* config = Game::GameConfig();
    platform::Template* prefab = config && config->GameUiConfig ? config->GameUiConfig->saveChoosePanelPrefab : nullptr;
    if (!prefab) {
        if (callBack) callBack(nullptr);
        return;
    }
    SaveChoosePanel* panel = platform::Scene::FindObjectOfType<SaveChoosePanel>();
    if (!panel) {
        platform::GameObject* made = platform::Instantiate(prefab);
        panel = made ? made->GetComponent<SaveChoosePanel>() : nullptr;
        if (!panel) {
            // An instance without the panel component would stay behind as a stray object, so it
            // goes before null is reported.
            if (made) platform::Destroy(made);
            if (callBack) callBack(nullptr);
            return;
        }
        // Keeps the open choice alive when another scene is loaded.
        platform::DontDestroyOnLoad(made);
    }
    panel->Initialize(save1, save2, std::move(callBack));
}

void SaveChoosePanel::Awake() {
    platform::Time::SetTimeScale(0);
}

void SaveChoosePanel::OnDestroy() {
    platform::Time::SetTimeScale(1);
}

void SaveChoosePanel::Clear() {
    subscriptions_.clear();
    for (auto& element : elements_)
        if (element) platform::Destroy(element->gameObject());
    elements_.clear();
}

void SaveChoosePanel::Initialize(const CloudSave& save1, const CloudSave& save2, CallBack callBack) {
    Clear();
    save1_ = save1;
    save2_ = save2;
    callBack_ = std::move(callBack);
    for (const CloudSave* save : {&save1_, &save2_}) {
        platform::GameObject* made = elementPrefab ? platform::Instantiate(elementPrefab, elementsRoot.Get()) : nullptr;
        SaveChooseElement* element = made ? made->GetComponent<SaveChooseElement>() : nullptr;
        if (!element) continue;
        elements_.emplace_back(element);
        element->Initialize(*save);
        subscriptions_.push_back(element->OnSelect.Subscribe([this](SaveChooseElement* e) { ElementOnOnSelect(e); }));
    }
}

void SaveChoosePanel::ElementOnOnSelect(SaveChooseElement* element) {
    // Taken out of the member first, so a second press before the panel is gone finds no callback.
    CallBack callBack = std::move(callBack_);
    callBack_ = nullptr;
    // The save belongs to the element, which must still exist during the call; a receiver that
    // needs the data later has to copy it.
    if (callBack && element) callBack(&element->Save());
    platform::Destroy(gameObject());
}
