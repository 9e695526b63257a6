/*
 * Labels a developer-panel button for one level and passes its click on to the panel as that
 * level's id.
 */
#include "ui/widgets/LevelSelectionButton.h"

#include "frame/Game.h"
#include "frame/devtools/DebugPanel.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

#include <fmt/format.h>

BLOCKYARD_REGISTER(LevelSelectionButton);

void LevelSelectionButton::Initialize(int id, DebugPanel* panel) {
    levelId = id;
    debugPanel = panel;
    // Subscribed before the early return below, so a button without a label or levels controller
    // still responds to clicks.
    if (auto* button = GetComponent<platform::Button>()) click_ = button->onClick.Subscribe([this] { OnClick(); });
    const LevelsController* levels = Game::LevelsController();
    if (!selfText || !levels) return;
    const int visual = levels->GetVisualLevelId(id);
    if (levels->IsMapLevelId(id)) {
        selfText->SetText(fmt::format("Map {}", visual));
        if (auto* image = GetComponent<platform::Image>(); image && mapSprite) image->sprite = mapSprite;
    } else {
        // Only ordinary levels are shown counting from one: visual id 0 reads "Level 1", while a
        // map's id 0 reads "Map 0".
        selfText->SetText(fmt::format("Level {}", visual + 1));
    }
}

void LevelSelectionButton::OnClick() {
    if (DebugPanel* panel = debugPanel.Get()) panel->SetLevel(levelId);
}
