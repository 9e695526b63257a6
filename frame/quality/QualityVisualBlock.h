#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

// Shows the active quality step's name, and each new one.
class QualityVisualBlock : public platform::Component {
public:
    platform::Ref<platform::Text> qualityText;

    template <class V>
    void Fields(V& v) {
        v("qualityText", qualityText);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    platform::Subscription changed_;
};
