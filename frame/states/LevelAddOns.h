#pragma once
#include <functional>

namespace platform {
class GameObject;
}

// Components of higher folders that the frame puts on a level's objects. The composition root registers how
// each is made; one left unregistered is not added.
struct LevelAddOns {
    using AddTo = std::function<void(platform::GameObject*)>;

    // The keeper of the scene's look, on the building level's controller object unless it has one.
    AddTo environmentController;
    // What tells the quests about the main construction, on the object of its pattern.
    AddTo mainPatternQuestObserver;
    // The tutorial funnel's analytics, beside the level's analytics helper.
    AddTo tutorAnalytics;

    static LevelAddOns& Get();
    static void Add(const AddTo& add, platform::GameObject* object) {
        if (add && object) add(object);
    }
};
