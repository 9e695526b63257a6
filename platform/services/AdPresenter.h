#pragma once
#include <string>

namespace platform {

enum class AdKind { Interstitial, Rewarded };

// What the player did with the advertisement placeholder this frame.
enum class AdAction { None, Close, Claim };

// The state of the placeholder as it should be drawn.
struct AdView {
    AdKind kind = AdKind::Interstitial;
    std::string placement;
    std::string label;  // plainly says that this is the local stand-in, and names the placement
    double secondsLeft = 0;
    bool canClose = false;
    bool canClaim = false;
};

// Shows the advertisement placeholder as a modal and reports the player's choice. A window's UI layer
// implements it; headless runs and tests use their own.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void Open(const AdView& view) = 0;
    // Called once a frame while the placeholder is up.
    virtual AdAction Update(const AdView& view) = 0;
    virtual void Close() = 0;
};

}  // namespace platform
