/*
 * Decides when an interstitial may appear and asks the kit to show it. One deadline in game time
 * paces the shows: it is set at construction, then moved forward when a show starts and again when
 * the advertisement closes. A show passes the availability check, then goes to the kit either
 * directly or through a notice listener that calls back. The kit's close callback ends the path by
 * raising the events and counting the show.
 */
#include "progression/InterstitialsController.h"

#include "frame/helpers/ActionExtensions.h"
#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "progression/InterstitialsConfig.h"

#include <algorithm>

InterstitialsController::InterstitialsController() : countOfShowsInterstitials("Inttntsfk", 0) {
    if (auto* config = platform::Resources::Load<InterstitialsConfig>(CONFIG_PATH)) info = config->InterstitialsInfo;
    nextAllowShowInterstitialTime = platform::Time::time() + static_cast<float>(info.firstInterstitialAppear);
}

void InterstitialsController::OnTovikInitialized() {
    // The deadline set at construction stays as it is; a changed interval counts from the next
    // UpdateNextInterstitialTime.
    ReplaceRemoteRecord(Tovik::gameConfig().interstitialsInfo, info, "InterstitialsController.OnTovikInitialized");
}

bool InterstitialsController::AbleShow(InterstitialType type) const {
    if (platform::Time::time() < nextAllowShowInterstitialTime) return false;
    // The narrative block holds back all types but Narrative itself, which still has to wait for
    // the deadline.
    if (type != InterstitialType::Narrative && narrativeDisableValue_) return false;
    switch (type) {
        case InterstitialType::Mining:
            if (!info.showOnMine) return false;
            break;
        case InterstitialType::PutResources:
            if (!info.showOnPutResources) return false;
            break;
        case InterstitialType::LevelCompleted:
            if (!info.showOnLevelCompleted) return false;
            break;
        case InterstitialType::PutResourcesOnMainBuilding:
            if (!info.showOnPutResourcesOnMain) return false;
            break;
        // Narrative and PVEReward have no switch in info, so only the checks around this switch
        // apply to them.
        default:
            break;
    }
    return Tovik::isInterstitialAvailable(GetPlaceName(type), 0);
}

bool InterstitialsController::TryShowLevelCompleted() {
    if (!AbleShow(InterstitialType::LevelCompleted)) return false;
    ShowInterstitial(InterstitialType::LevelCompleted);
    return true;
}

void InterstitialsController::ShowInterstitial(InterstitialType type) {
    if (!AbleShow(type)) return;
    std::string place = GetPlaceName(type);
    interstitialAppearTime = platform::Time::UtcNow();
    // Moved before the advertisement is up, so that a second request during the notice fails
    // AbleShow. With an interval of 60, a show at 100 blocks until 160, and closing it at 130
    // moves that to 190.
    UpdateNextInterstitialTime();
    // The place is captured by value because a notice listener may call this after
    // ShowInterstitial has returned.
    auto show = [this, place] {
        Tovik::showInterstitial(
            place, [this] { OnCloseInterstitial(); }, 0);
    };
    bool noticeFirst = type != InterstitialType::Narrative && type != InterstitialType::LevelCompleted;
    if (noticeFirst && !OnAdsNoticeRequested.Empty())
        OnAdsNoticeRequested.Raise(show);
    else
        show();
}

void InterstitialsController::OnCloseInterstitial() {
    UpdateNextInterstitialTime();
    OnInterstitialClosed.Raise();
    // Counted after OnInterstitialClosed, so its listeners still read the old count.
    countOfShowsInterstitials.SetValue(countOfShowsInterstitials.Value() + 1);
    // Measured from ShowInterstitial, so the time of a notice is included. The length is capped at
    // 100: 42 seconds give 42, 250 give 100.
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(platform::Time::UtcNow() - interstitialAppearTime);
    // A clock set back gives a negative length, passed on as it is.
    int length = static_cast<int>(std::min<long long>(seconds.count(), 100));
    if (!OnInterstitialTimePassed.Empty()) ActionExtensions::SafeInvoke(OnInterstitialTimePassed, length);
}

void InterstitialsController::UpdateNextInterstitialTime() {
    nextAllowShowInterstitialTime = platform::Time::time() + static_cast<float>(info.nextInterstitialAppear);
}

std::string InterstitialsController::GetPlaceName(InterstitialType type) {
    switch (type) {
        case InterstitialType::Mining:
            return "ad_interstitial_mining";
        case InterstitialType::PutResources:
            return "ad_interstitial_put_resources";
        case InterstitialType::LevelCompleted:
            return "ad_interstitial_level_completed";
        case InterstitialType::PutResourcesOnMainBuilding:
            return "ad_interstitial_resources_on_main";
        case InterstitialType::Narrative:
            return "ad_interstitial_narrative";
        case InterstitialType::PVEReward:
            return "ad_interstitial_pve_reward";
    }
    return "ad_interstitial";
}

// Without a key list no key matches.
bool InterstitialsController::HasNarrativeKey(const std::string& key) const {
    return info.narrativeKeys &&
           std::find(info.narrativeKeys->begin(), info.narrativeKeys->end(), key) != info.narrativeKeys->end();
}
