#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/panels/base/CanvasSafeAreaController.h"

// Lets one element inside a safe area reach the screen edges again, undoing its controller's offsets.
class CanvasSafeAreaReverter : public platform::Component {
public:
    platform::Ref<CanvasSafeAreaController> scaler;
    platform::Ref<platform::RectTransform> rectTransform;

    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
    platform::Subscription onChange_;
};
