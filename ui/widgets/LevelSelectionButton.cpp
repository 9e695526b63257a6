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
    id_ = id;
    panel_ = panel;
    if (auto* button = GetComponent<platform::Button>()) click_ = button->onClick.Subscribe([this] { OnClick(); });
    const LevelsController* levels = Game::LevelsController();
    if (!label || !levels) return;
    const int visual = levels->GetVisualLevelId(id);
    label->SetText(levels->IsMapLevelId(id) ? fmt::format("Map {}", visual) : fmt::format("Level {}", visual + 1));
}

void LevelSelectionButton::OnClick() {
    if (DebugPanel* panel = panel_.Get()) panel->SetLevel(id_);
}
