/*
 * Connects the cloud save to the three controllers whose records it carries. Each source is a key
 * with a save and a load function, and both look the controller up through Game when they are
 * called. Game::Init registers them once the services exist, before the cloud save controller is
 * told that the kit is ready.
 */
#include "app/CloudRecords.h"

#include "frame/Game.h"
#include "frame/cloud/CloudSaveController.h"
#include "player/InventoryDataController.h"
#include "progression/CharacterUpgradesController.h"
#include "progression/RidingAnimalsController.h"
#include "ui/panels/settings/SaveChoosePanel.h"

namespace {

// Record is the type that reads the JSON back. It defaults to the controller's nested
// CloudSaveToJson; the inventory names its own type instead.
template <class Controller, class Record = typename Controller::CloudSaveToJson>
CloudRecordSource SourceOf(const char* key, Controller* (*service)()) {
    // The lambdas capture the getter and not the controller, so a service replaced or cleared
    // after registration is never reached through an old pointer.
    return {key,
            [service]() -> std::optional<platform::Json> {
                Controller* controller = service();
                // Without a controller there is no record, which differs from a record that is
                // empty.
                if (!controller) return std::nullopt;
                return controller->SaveForCloud().ToJson();
            },
            [service](const std::optional<platform::Json>& json) {
                Controller* controller = service();
                if (!controller) return;
                // A missing record is still passed on, as nullopt, so the controller is told that
                // the cloud holds nothing for it.
                controller->LoadFromCloud(json ? Record::FromJson(*json) : std::nullopt);
            }};
}

}  // namespace

void CloudRecords::Register(CloudSaveController& cloud) {
    cloud.AddRecordSource(SourceOf<::InventoryDataController, InventorySaveToJson>(CloudSave::OBJECT_KEY_INVENTORY,
                                                                                   &Game::InventoryDataController));
    cloud.AddRecordSource(SourceOf<::CharacterUpgradesController>(CloudSave::OBJECT_KEY_CHARACTER_UPGRADES,
                                                                  &Game::CharacterUpgradesController));
    cloud.AddRecordSource(
        SourceOf<::RidingAnimalsController>(CloudSave::OBJECT_KEY_RIDING_ANIMALS, &Game::RidingAnimalsController));
    cloud.chooser = [](const CloudSave& device, const CloudSave& cloudSave,
                       std::function<void(const CloudSave*)> callBack) {
        SaveChoosePanel::ShowChoose(device, cloudSave, std::move(callBack));
    };
}
