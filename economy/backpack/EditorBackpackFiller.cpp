/*
 * Gathers at Start the kinds that the scene's buildings take in and give out, and adds them on
 * request to the backpack on the same object. The backpack itself limits each request to its free
 * slots.
 */
#include "economy/backpack/EditorBackpackFiller.h"

#include "economy/IBuilding.h"
#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"

#include <algorithm>

BLOCKYARD_REGISTER(EditorBackpackFiller);

void EditorBackpackFiller::Start() {
    backPack = GetComponent<BackPackController>();
    for (IBuilding* building : platform::Scene::FindObjectsOfType<IBuilding>())
        buildings.emplace_back(building);
    PrepareThingsForBuilds();
}

// Skips null and kinds already listed. New kinds go to the end, so those set in the fields keep
// their indexes.
void EditorBackpackFiller::Append(ThingConfig* config) {
    if (config && std::find(things.begin(), things.end(), config) == things.end()) things.push_back(config);
}

// Inputs, then outputs, of every building that is not there from the start.
void EditorBackpackFiller::PrepareThingsForBuilds() {
    for (const auto& building : buildings) {
        if (!building || building->BuiltByDefault()) continue;
        for (const ProductionInfo& line : building->ProductionIn())
            Append(line.Thing);
        for (const ProductionInfo& line : building->ProductionOut())
            Append(line.Thing);
    }
}

void EditorBackpackFiller::AddDebugThing(int index) {
    // An index outside the list, or an object without a backpack, does nothing.
    if (!backPack || index < 0 || index >= static_cast<int>(things.size())) return;
    backPack->AddDebugThing(things[index], countPerPress);
}
