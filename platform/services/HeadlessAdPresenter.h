#pragma once
#include "platform/services/AdPresenter.h"

namespace platform {

// The placeholder without a screen: either claims (waits out the countdown, then claims or closes) or closes
// as soon as closing is allowed.
class HeadlessAdPresenter : public AdPresenter {
public:
    explicit HeadlessAdPresenter(bool claim) : claim_(claim) {}
    void Open(const AdView&) override {}
    AdAction Update(const AdView& view) override;
    void Close() override {}

private:
    bool claim_;
};

}  // namespace platform
