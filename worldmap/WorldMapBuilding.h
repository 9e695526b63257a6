#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "worldmap/MapBuildingInfo.h"

#include <optional>

class LevelInfo;

// A finished level's building on the world map: built as a miniature of the level's main construction, shown as
// a site with corner markers while the level is current or next, hidden otherwise.
class WorldMapBuilding : public platform::Component {
public:
    LevelInfo* levelInfo = nullptr;
    platform::Ref<platform::Transform> itemAnchor;           // parent of the miniature's blocks; its scale is animated
    bool generateMoney = true;                               // counts for its biome's income
    platform::Ref<platform::Transform> buildingCornersRoot;  // direct children are the corner markers

    template <class V>
    void Fields(V& v) {
        v("levelInfo", levelInfo);
        v("itemAnchor", itemAnchor);
        v("generateMoney", generateMoney);
        v("buildingCornersRoot", buildingCornersRoot);
    }

    void Awake() override;

    void Rebuild();
    void ShowAsPreview();
    void Deactivate();
    // The appearance of the build sequence: shrinks away at once, then grows back with a punch.
    void Hide();
    void Show();
    void ShowBuildingsCorners(bool showValue, bool instant);

    bool IsBuilt() const { return info_ && info_->IsArrived; }
    bool GenerateMoney() const { return generateMoney; }
    bool IsExits() const;
    ::LevelInfo* GetLevelInfo() const { return levelInfo; }
    const std::optional<MapBuildingInfo>& BuildingInfo() const { return info_; }
    void SetBuildingInfo(const MapBuildingInfo& info) { info_ = info; }
    platform::Vector3 MiddlePosition() const;
    platform::Transform* Anchor() const;

    platform::Event<WorldMapBuilding*> OnChange;

private:
    std::optional<MapBuildingInfo> info_;
    std::optional<platform::Vector3> middlePosition_;
};
