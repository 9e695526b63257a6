#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

class IActiveQuest;
class IMainConstruction;
class ISceneNarrative;
class InGameController;
class InGameControllerBase;
class InGameMainCamera;

// The registry of the current level scene: one slot per service of the level, keyed by the type it is looked up
// as, and its units. A service takes its slot when it awakes and leaves it when it is destroyed; a slot holds a
// weak handle, so a destroyed service reads as none. The frame cannot name the types of higher folders: they key
// their own slots.
class InGameContext {
public:
    static InGameContext* Current();
    static void SetCurrent(std::unique_ptr<InGameContext> context);

    // The current level's service looked up as T (and, when asked, cast to its kind As); none without a level,
    // before it awakes and after it goes.
    template <class T, class As = T>
    static As* Find() {
        InGameContext* context = Current();
        T* service = context ? context->Get<T>() : nullptr;
        if constexpr (std::is_same_v<T, As>)
            return service;
        else
            return dynamic_cast<As*>(service);
    }
    // Puts the service into the current level's slot for T; nothing without a level.
    template <class T>
    static void Enter(T* service) {
        if (InGameContext* context = Current()) context->Set<T>(service);
    }
    // Empties the current level's slot for T if it still holds this service.
    template <class T>
    static void Leave(T* service) {
        if (InGameContext* context = Current()) context->Clear<T>(service);
    }

    // A slot's key: one per type, complete or not.
    using Key = const void*;
    template <class T>
    static Key KeyOf() {
        static const char key = 0;
        return &key;
    }

    // Calls back with the service in T's slot now, if any, and with each one that enters it later, while the
    // subscription lasts: for a service that may awake after the caller. Nothing without a level.
    template <class T>
    [[nodiscard]] static platform::Subscription WatchSlot(std::function<void(T*)> callback) {
        InGameContext* context = Current();
        if (!context) return {};
        if (T* service = context->Get<T>()) callback(service);
        return context->OnServiceEntered.Subscribe([context, callback = std::move(callback)](Key key) {
            if (key != KeyOf<T>()) return;
            if (T* service = context->Get<T>()) callback(service);
        });
    }

    template <class T>
    T* Get() const {
        auto it = slots_.find(KeyOf<T>());
        return it != slots_.end() && it->second.object ? static_cast<T*>(it->second.service) : nullptr;
    }
    // The last service to enter holds the slot.
    template <class T>
    void Set(T* service) {
        slots_[KeyOf<T>()] = Entry{platform::Ref<platform::Object>(platform::AsObject(service)), service};
        OnServiceEntered.Raise(KeyOf<T>());
    }
    template <class T>
    void Clear(T* service) {
        auto it = slots_.find(KeyOf<T>());
        if (it != slots_.end() && it->second.service == static_cast<void*>(service)) slots_.erase(it);
    }

    // The frame's own services.
    ::InGameControllerBase* InGameControllerBase() const { return Get<::InGameControllerBase>(); }
    // The building levels' controller; none in other levels.
    ::InGameController* InGameController() const;
    ::InGameMainCamera* InGameMainCamera() const { return Get<::InGameMainCamera>(); }
    IMainConstruction* MainConstruction() const { return Get<IMainConstruction>(); }
    // None in levels without a narrative.
    ISceneNarrative* SceneNarrative() const { return Get<ISceneNarrative>(); }
    // None in levels without quests.
    IActiveQuest* ActiveQuest() const { return Get<IActiveQuest>(); }

    std::vector<platform::Object*>& AllUnits() { return allUnits_; }
    // A list of the level's own, one per element type, kept by the folder that names the type (the units with
    // their transforms beside AllUnits, so that a walk over them casts nothing); empty until first filled.
    template <class T>
    std::vector<T>& ListOf() {
        std::shared_ptr<void>& list = lists_[KeyOf<T>()];
        if (!list) list = std::make_shared<std::vector<T>>();
        return *static_cast<std::vector<T>*>(list.get());
    }

    // Raised with the key of each slot a service enters.
    platform::Event<Key> OnServiceEntered;

private:
    struct Entry {
        platform::Ref<platform::Object> object;
        void* service = nullptr;
    };
    std::unordered_map<Key, Entry> slots_;
    std::vector<platform::Object*> allUnits_;
    std::unordered_map<Key, std::shared_ptr<void>> lists_;
};
