/*
 * Answers for the player from the view's flags alone, so the countdown is still waited out.
 */
#include "platform/services/HeadlessAdPresenter.h"

namespace platform {

AdAction HeadlessAdPresenter::Update(const AdView& view) {
    if (claim_) {
        if (view.canClaim) return AdAction::Claim;
        // Rewarded placeholders can close early, so a claiming run must not close them here.
        if (view.kind == AdKind::Interstitial && view.canClose) return AdAction::Close;
        return AdAction::None;
    }
    return view.canClose ? AdAction::Close : AdAction::None;
}

}  // namespace platform
