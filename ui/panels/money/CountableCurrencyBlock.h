#pragma once
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "ui/panels/base/CanvasGroupPanel.h"
#include "ui/panels/money/FlyingMoneyController.h"
#include "ui/panels/money/FlyingMoneysUIElement.h"

#include <vector>

namespace platform {
class Animator;
}

enum class DrawMode { Default = 0 };

template <>
struct platform::EnumNames<DrawMode> {
    static constexpr bool defined = true;
    static inline const std::pair<const char*, DrawMode> values[] = {{"Default", DrawMode::Default}};
};

// A currency counter whose coins fly into it: it shows the real amount minus the value of the coins in flight,
// so it counts up as they arrive.
class CountableCurrencyBlock : public CanvasGroupPanel {
public:
    bool autoUpdate = false;
    platform::Ref<platform::Text> counterText;
    FlyingMoneyController flyingMoneyController;
    ::DrawMode drawMode = ::DrawMode::Default;
    int flyCountDecrease = 10;
    int currentCount = 0;
    int showsCount = 0;
    platform::Template* moneyInfoPrefab = nullptr;
    std::vector<platform::Ref<FlyingMoneysUIElement>> moneysBlocks;
    platform::Ref<platform::Transform> moneysParentTransform;
    platform::Ref<platform::Animator> punchAnimator;
    platform::Ref<platform::Canvas> parentCanvas;
    bool ignoreMoneyChange = false;

    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
        v("autoUpdate", autoUpdate);
        v("counterText", counterText);
        v("flyingMoneyController", flyingMoneyController);
        v("drawMode", drawMode);
        v("flyCountDecrease", flyCountDecrease);
        v("moneyInfoPrefab", moneyInfoPrefab);
        v("moneysParentTransform", moneysParentTransform);
        v("punchAnimator", punchAnimator);
    }

    // The real amount to show.
    virtual int ActiveMoneyCount() = 0;

    void OnEnable() override;
    void LateUpdate() override;

    // count / newMoneyDecrease coins (at least one) from a point of interface world space.
    void SpawnMoneyAt(const platform::Vector3& uiWorldPos, int count, int newMoneyDecrease);
    // The same from a point of the game world, seen by the main camera.
    void SpawnMoneyAtWorld(const platform::Vector3& worldPos, int count, int newMoneyDecrease);
    // The "+count" label at a point of interface world space.
    void SpawnFlyingMoneyAt(const platform::Vector3& uiWorldPos, int count);
    // The same label over a point of the game world, seen by the main camera.
    void SpawnFlyingMoneyAtWorld(const platform::Vector3& worldPos, int count);
    // Swallows the next change notification; call it right before adding money whose coins you spawn.
    void IgnoreMoneyChange() { ignoreMoneyChange = true; }
    void OnCurrencyCountChanged(int newValue);
    void OnCurrencyCountChanged();
    void Punch();

protected:
    void RestartCounter();
    void SetCount(int value);

private:
    platform::Routine CountRoutine();
};
