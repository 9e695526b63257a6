#pragma once
#include "platform/core/Resources.h"
#include "ui/previews/PreviewsFactoryConfig.h"
#include "ui/widgets/HealthBarMapElement.h"

#include <vector>

// Templates of the interface: the health bars by kind (the first is the fallback), the save choice panel and the
// character preview stages.
class GameUiConfig : public platform::DataAsset {
public:
    std::vector<HealthBarMapElement> healthBars;
    platform::Template* saveChoosePanelPrefab = nullptr;
    ::PreviewsFactoryConfig* PreviewsFactoryConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("healthBars", healthBars);
        v("saveChoosePanelPrefab", saveChoosePanelPrefab);
        v("PreviewsFactoryConfig", PreviewsFactoryConfig);
    }
};
