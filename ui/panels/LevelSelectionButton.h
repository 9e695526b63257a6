#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

class ILevelSelection;
namespace platform {
class Text;
}

// One level button of the developer panel: "Level n", or "Map n" with the map picture for a world-map level.
class LevelSelectionButton : public platform::Component {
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

    void Initialize(int id, ILevelSelection* panel);
    void OnClick();

private:
    ILevelSelection* debugPanel = nullptr;
};
