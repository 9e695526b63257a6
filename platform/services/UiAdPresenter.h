#pragma once
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

#include <vector>
#include "platform/services/AdPresenter.h"

namespace platform {

class Text;
class Button;

// The advertisement placeholder as a modal screen panel over everything: its label, the countdown, and the
// close (and, for a rewarded one, claim) buttons once they are allowed.
class UiAdPresenter : public AdPresenter {
public:
    void Open(const AdView& view) override;
    AdAction Update(const AdView& view) override;
    void Close() override;

private:
    Ref<GameObject> root_;
    Ref<Text> label_;
    Ref<Text> countdown_;
    Ref<Button> close_;
    Ref<Button> claim_;
    AdAction pending_ = AdAction::None;
    std::vector<Subscription> subscriptions_;
};

}  // namespace platform
