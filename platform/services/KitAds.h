#pragma once
#include "platform/services/AdPresenter.h"
#include "platform/services/HeadlessAdPresenter.h"
#include "platform/services/KitSettings.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The stand-in's advertisements: one modal placeholder at a time, counted down in real time. Every close
// callback runs exactly once, from Tick on the main thread, never inside Show.
class KitAds {
public:
    using CloseCallback = std::function<void(bool earned)>;

    explicit KitAds(const KitSettings& settings);

    bool IsAvailable(const std::string& placement, double now) const;
    // False when the placement is not available; its callback then runs at the next tick, not earned.
    bool Show(AdKind kind, const std::string& placement, CloseCallback onClose, double now);
    void Tick(double now);
    bool IsShowing() const { return current_.has_value(); }
    std::optional<AdView> CurrentView(double now) const;
    // nullptr returns to the headless placeholder of the settings.
    void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }

private:
    struct Showing {
        AdKind kind;
        std::string placement;
        double start;
        CloseCallback onClose;
    };
    AdPresenter& Presenter() { return presenter_ ? *presenter_ : headless_; }
    AdView ViewOf(const Showing& s, double now) const;
    static void RunCallback(CloseCallback& callback, bool earned);

    std::map<std::string, AdAvailability> placements_;
    AdAvailability default_;
    double interstitialSeconds_;
    double rewardedSeconds_;
    HeadlessAdPresenter headless_;
    AdPresenter* presenter_ = nullptr;
    std::optional<Showing> current_;
    std::vector<CloseCallback> refused_;
    std::map<std::string, double> lastClose_;
};

}  // namespace platform
