#pragma once
#include "frame/devtools/ILevelSelectionButton.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Text;
}

// The developer panel's level button: "Level N", or "Map N" with the map picture for a world-map level; a click
// loads it.
class LevelSelectionButton : public platform::Component, public ILevelSelectionButton {
public:
    platform::Ref<platform::Text> selfText;
    platform::Sprite* mapSprite = nullptr;
    int levelId = 0;

    template <class V>
    void Fields(V& v) {
        v("selfText", selfText);
        v("mapSprite", mapSprite);
        v("levelId", levelId);
    }

    void Initialize(int id, DebugPanel* panel) override;
    void OnClick();
    int Id() const { return levelId; }

private:
    platform::Ref<DebugPanel> debugPanel;
    platform::Subscription click_;
};
