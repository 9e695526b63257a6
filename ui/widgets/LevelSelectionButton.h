#pragma once
#include "frame/devtools/ILevelSelectionButton.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

// The developer panel's level button: labelled "Level N" (or "Map N" for a world-map level); a click loads it.
class LevelSelectionButton : public platform::Component, public ILevelSelectionButton {
public:
    platform::Ref<platform::Text> label;

    template <class V>
    void Fields(V& v) {
        v("label", label);
    }

    void Initialize(int id, DebugPanel* panel) override;
    void OnClick();
    int Id() const { return id_; }

private:
    int id_ = 0;
    platform::Ref<DebugPanel> panel_;
    platform::Subscription click_;
};
