#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

class BackPackController;
class IBuilding;
class ThingConfig;

// Developer tool: fills the player's backpack with the kinds the level's buildings need, countPerPress at a time.
class EditorBackpackFiller : public platform::Component {
public:
    std::vector<ThingConfig*> things;
    bool getListThingsForQuests = false;
    int countPerPress = 10;

    template <class V>
    void Fields(V& v) {
        v("things", things);
        v("getListThingsForQuests", getListThingsForQuests);
        v("countPerPress", countPerPress);
    }

    void Start() override;
    void AddDebugThing(int index);

private:
    void PrepareThingsForBuilds();
    void Append(ThingConfig* config);

    platform::Ref<BackPackController> backPack;
    std::vector<platform::Ref<IBuilding>> buildings;
};
