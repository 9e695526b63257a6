#pragma once
#include "platform/core/Resources.h"

// Templates of the interface: the save choice panel and the preview camera.
class GameUiConfig : public platform::DataAsset {
public:
    platform::Template* saveChoosePanelPrefab = nullptr;
    platform::Template* previewCameraPrefab = nullptr;

    template <class V>
    void Fields(V& v) {
        v("saveChoosePanelPrefab", saveChoosePanelPrefab);
        v("previewCameraPrefab", previewCameraPrefab);
    }
};
