#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui/panels/base/BasePanel.h"

// Beside the UI root: the level's quests panel.
class UiContainer : public platform::Component {
public:
    platform::Ref<BasePanel> QuestsPanel;

    template <class V>
    void Fields(V& v) {
        v("QuestsPanel", QuestsPanel);
    }
};
