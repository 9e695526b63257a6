#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class IHasProgress;
namespace platform {
class Image;
}

// A fill over a factory showing the progress of its running cycle.
class FactoryProgressbar : public platform::Component {
public:
    platform::Ref<platform::Image> progressImage;

    template <class V>
    void Fields(V& v) {
        v("progressImage", progressImage);
    }

    void Init(IHasProgress* value);
    IHasProgress* Target() const { return target.Get(); }
    void LateUpdate() override;

private:
    void Refresh();
    platform::Ref<IHasProgress> target;
};
