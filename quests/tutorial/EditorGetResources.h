#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BackPackController;
class QuestsController;
class ThingConfig;

// A developer tool: fills the player's backpack with what the active quest still needs.
class EditorGetResources : public platform::Component {
public:
    platform::Ref<QuestsController> questsController;
    platform::Ref<BackPackController> backPackController;
    // The kind handed out for quests without a kind of their own; found in the chains when unset.
    ThingConfig* defaultConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("defaultConfig", defaultConfig);
    }

    void Start() override;
    void GetResources(bool needDeactivate);
    // The developer menu's button: fills the backpack and keeps the tool shown.
    void GetQuestResources() { GetResources(false); }
    int CorrectCount(ThingConfig* kind, int count) const;
    void Deactivate();

private:
    void FindLevel();
    void PrepareDefaultThing();
};
