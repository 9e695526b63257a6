#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class FactoryController;
class FactoryConfig;

// Lets other objects reach a factory's recipe; builds the factory's icons and anchors when it comes first.
class FactorySceneLinkController : public platform::Component {
public:
    platform::Ref<FactoryController> factory;

    template <class V>
    void Fields(V& v) {
        v("factory", factory);
    }

    FactoryConfig* Config() const;
    FactoryController* Factory() const { return factory.Get(); }
    void Awake() override;
};
