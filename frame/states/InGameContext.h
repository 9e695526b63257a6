#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

class IMainConstruction;
class InGameController;
class InGameMainCamera;

// The registry of the current level scene: its main objects, found by type when it is made, and its units.
// Objects of higher folders that the frame cannot name (the player's unit, the narrative controller) put
// themselves into their slots when they are created.
class InGameContext {
public:
    InGameContext();

    static InGameContext* Current();
    static void SetCurrent(std::unique_ptr<InGameContext> context);

    ::InGameController* InGameController() const { return inGameController_.Get(); }
    ::InGameMainCamera* InGameMainCamera() const { return inGameMainCamera_.Get(); }
    IMainConstruction* MainConstruction() const { return mainConstruction_.Get(); }
    std::vector<platform::Object*>& AllUnits() { return allUnits_; }
    // Scene services of higher folders, found by their registered names when the context is made: the flight
    // manager ("ThingsPositionManager") and the UI root ("GameUIController"). Callers that know the type read
    // them as it: Service<ThingsPositionManager>().
    template <class T>
    T* Service() const {
        const platform::TypeInfo* info = platform::TypeRegistry::Get().FindFor(typeid(T));
        return info ? dynamic_cast<T*>(FindService(info->name)) : nullptr;
    }
    platform::Component* FindService(std::string_view typeName) const;

    // The player's unit; none until it is created, and again once it is destroyed.
    platform::Component* UserUnit() const { return userUnit_.Get(); }
    void SetUserUnit(platform::Component* unit) { userUnit_ = unit; }
    // The level's narrative controller; none in levels without a narrative.
    platform::Component* SceneNarrativeController() const { return sceneNarrativeController_.Get(); }
    void SetSceneNarrativeController(platform::Component* controller) { sceneNarrativeController_ = controller; }

private:
    void FindServices();

    platform::Ref<::InGameController> inGameController_;
    platform::Ref<::InGameMainCamera> inGameMainCamera_;
    platform::Ref<IMainConstruction> mainConstruction_;
    platform::Ref<platform::Component> userUnit_;
    platform::Ref<platform::Component> sceneNarrativeController_;
    std::vector<platform::Object*> allUnits_;
    platform::Ref<platform::Component> thingsPositionManager_;
    platform::Ref<platform::Component> gameUIController_;
};
