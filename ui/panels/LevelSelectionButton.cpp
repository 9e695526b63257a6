/*
 * Labels a level button and forwards its click to the panel that created the choice. Initialize
 * must run first, because it stores the id and panel that OnClick uses.
 */
#include "ui/panels/LevelSelectionButton.h"

#include "frame/Game.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"
#include "ui/panels/ILevelSelection.h"

#include <fmt/format.h>

BLOCKYARD_REGISTER(LevelSelectionButton);
BLOCKYARD_REGISTER_METHOD(LevelSelectionButton, OnClick);

void LevelSelectionButton::Initialize(int id, ILevelSelection* panel) {
    levelId = id;
    debugPanel = panel;
    LevelsController* levels = Game::LevelsController();
    // Id and panel are already stored here, so a button without a label still sends its choice.
    if (!levels || !selfText) return;
    const int visual = levels->GetVisualLevelId(id);
    if (levels->IsMapLevelId(id)) {
        selfText->SetText(fmt::format("Map {0}", visual));
        if (auto* image = GetComponent<platform::Image>()) image->sprite = mapSprite;
    } else {
        // Levels are shown counting from one: visual 4 reads "Level 5", while a map with visual 4
        // reads "Map 4".
        selfText->SetText(fmt::format("Level {0}", visual + 1));
    }
}

void LevelSelectionButton::OnClick() {
    if (debugPanel) debugPanel->SetLevel(levelId);
}
