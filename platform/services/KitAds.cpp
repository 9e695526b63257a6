/*
 * Stands in for an advertisement service with one timed placeholder at a time. Show checks the
 * placement's rule and opens the presenter; Tick then passes it a fresh view each time and, once a
 * permitted close or claim comes back, records the time and runs the callback. Callbacks run from
 * Tick and never inside Show, and the times passed in must share one clock.
 */
#include "platform/services/KitAds.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <exception>

namespace platform {

KitAds::KitAds(const KitSettings& settings)
    : placements_(settings.adPlacements),
      default_(settings.adDefault),
      interstitialSeconds_(settings.interstitialSeconds),
      rewardedSeconds_(settings.rewardedSeconds),
      headless_(settings.headlessAds != "close") {}

bool KitAds::IsAvailable(const std::string& placement, double now) const {
    if (current_) return false;  // one modal at a time, and never a second show of a pending placement
    auto it = placements_.find(placement);
    // A placement without a rule of its own follows the default one.
    const AdAvailability& rule = it == placements_.end() ? default_ : it->second;
    switch (rule.mode) {
        case AdAvailability::Mode::Always:
            return true;
        case AdAvailability::Mode::Never:
            return false;
        case AdAvailability::Mode::AfterClose: {
            auto last = lastClose_.find(placement);
            // The wait counts from the last close of this placement: with 30 seconds and a close
            // at 100, it is refused at 129 and allowed at 130. One not closed yet is available.
            return last == lastClose_.end() || now - last->second >= rule.seconds;
        }
    }
    return false;
}

bool KitAds::Show(AdKind kind, const std::string& placement, CloseCallback onClose, double now) {
    if (!IsAvailable(placement, now)) {
        Log::Info("Kit stand-in: advertisement \"{}\" is not available", placement);
        // The caller still gets its callback, with false, at the next Tick.
        refused_.push_back(std::move(onClose));
        return false;
    }
    current_ = Showing{kind, placement, now, std::move(onClose)};
    Log::Info("Kit stand-in: showing the {} placeholder \"{}\"", kind == AdKind::Rewarded ? "rewarded" : "interstitial",
              placement);
    Presenter().Open(ViewOf(*current_, now));
    return true;
}

AdView KitAds::ViewOf(const Showing& s, double now) const {
    AdView view;
    view.kind = s.kind;
    view.placement = s.placement;
    view.label = fmt::format("Advertisement placeholder (local stand-in): {}", s.placement);
    double countdown = s.kind == AdKind::Rewarded ? rewardedSeconds_ : interstitialSeconds_;
    // With a countdown of 5 begun at 10, 3 seconds are left at 12, and from 15 on it stays at 0.
    view.secondsLeft = std::max(0.0, countdown - (now - s.start));
    bool done = view.secondsLeft <= 0;
    // A rewarded placeholder may be closed at any time, which forfeits the reward; an interstitial
    // must run out first.
    view.canClose = s.kind == AdKind::Rewarded || done;
    view.canClaim = s.kind == AdKind::Rewarded && done;
    return view;
}

std::optional<AdView> KitAds::CurrentView(double now) const {
    if (!current_) return std::nullopt;
    return ViewOf(*current_, now);
}

void KitAds::RunCallback(CloseCallback& callback, bool earned) {
    if (!callback) return;
    // An exception from one callback is logged here, so the other refused callbacks still run.
    try {
        callback(earned);
    } catch (const std::exception& e) {
        Log::Error("Kit stand-in: an advertisement close callback failed: {}", e.what());
    }
}

void KitAds::Tick(double now) {
    if (!refused_.empty()) {
        std::vector<CloseCallback> refused;
        // Swapped out first, because a callback may call Show again; a new refusal then waits for
        // the next Tick instead of changing the list being walked.
        refused.swap(refused_);
        for (auto& callback : refused)
            RunCallback(callback, false);
    }
    if (!current_) return;
    AdView view = ViewOf(*current_, now);
    AdAction action = Presenter().Update(view);
    // The presenter's choice counts only if the view allowed it, so a claim before the countdown
    // ends is ignored.
    bool closes = (action == AdAction::Close && view.canClose) || (action == AdAction::Claim && view.canClaim);
    if (!closes) return;
    bool earned = action == AdAction::Claim;
    Showing done = std::move(*current_);
    // Cleared, and the presenter closed, before the callback runs, so that the callback can show
    // another placement straight away.
    current_.reset();
    lastClose_[done.placement] = now;
    Presenter().Close();
    Log::Info("Kit stand-in: placeholder \"{}\" closed{}", done.placement,
              done.kind == AdKind::Rewarded ? (earned ? ", reward earned" : ", reward not earned") : "");
    RunCallback(done.onClose, earned);
}

}  // namespace platform
