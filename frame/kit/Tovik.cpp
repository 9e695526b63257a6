/*
 * Passes the game's calls on to the VxManager singleton and fills in the arguments that the game
 * does not supply. Nothing is stored here: the first call of any member creates the manager if
 * there is none, and results come back unchanged. The short tracking forms send zeros and empty
 * texts for what they lack, so their events carry the same fields as the full forms.
 */
#include "frame/kit/Tovik.h"

#include "frame/kit/VxManager.h"

const TovikGameConfig& Tovik::gameConfig() {
    return VxManager::Instance().GameConfig();
}

bool Tovik::isInitialized() {
    return VxManager::Instance().IsInitialized();
}

void Tovik::showBanner() {
    // The argument is reported as fromOutside in the banner event, marking a request that came
    // from the game.
    VxManager::Instance().ShowBanner(true);
}

bool Tovik::isInterstitialAvailable(const std::string& place, int countdown) {
    return VxManager::Instance().IsInterstitialAvailable(place, countdown);
}

bool Tovik::showInterstitial(const std::string& place, std::function<void()> onCloseCallback, int countdown) {
    // The callback is moved along, so the manager's wrapper becomes its owner; the final false is
    // the withPopup argument.
    return VxManager::Instance().ShowInterstitial(place, std::move(onCloseCallback), countdown, false);
}

bool Tovik::isRewardedAvailable(const std::string& place) {
    return VxManager::Instance().IsRewardedAvailable(place);
}

void Tovik::showRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) {
    VxManager::Instance().ShowRewarded(place, std::move(onCloseCallback));
}

void Tovik::trackRewardedOffer(const std::string& place, const std::string& extra) {
    VxManager::Instance().TrackRewardedOffer(place, extra);
}

std::string Tovik::OpenSupportPage(const std::string& extra) {
    return VxManager::Instance().OpenSupportPage(extra);
}

std::string Tovik::GetPrivacyPolicyLink() {
    return VxManager::Instance().GetPrivacyPolicyLink();
}

void Tovik::trackLevelStarted(const std::string& tag, int level) {
    // The two zeros fill score and number, and the empty texts fill extra1 and extra2.
    VxManager::Instance().TrackLevelStarted(tag, level, 0, 0, "", "");
}

void Tovik::trackLevelCompleted(const std::string& tag, int level, int score) {
    // Unlike a level start, the score is real here; only number and the two extras are filled in.
    VxManager::Instance().TrackLevelCompleted(tag, level, score, 0, "", "");
}

void Tovik::trackTutorialStep(const std::string& tutorialName, const std::string& stepName) {
    VxManager::Instance().TrackTutorialStep(tutorialName, stepName);
}

void Tovik::trackEvent(const std::string& eventName, int eventParam1, int eventParam2, const std::string& eventParam) {
    VxManager::Instance().TrackEvent(eventName, eventParam1, eventParam2, eventParam);
}

void Tovik::trackEvent(const std::string& eventName, const std::string& eventParam) {
    // The third, empty text selects the manager's text overload and is sent as param2.
    VxManager::Instance().TrackEvent(eventName, eventParam, "");
}

void Tovik::trackSoftIncome(int amount, int total) {
    // An income without a place is still sent with a place field, holding an empty text.
    VxManager::Instance().TrackSoftIncome(amount, total, "", "");
}

void Tovik::trackSoftIncome(int amount, int total, const std::string& place) {
    VxManager::Instance().TrackSoftIncome(amount, total, place, "");
}

void Tovik::trackSoftOutcome(int amount, int total) {
    VxManager::Instance().TrackSoftOutcome(amount, total, "", "");
}

void Tovik::trackSoftOutcome(int amount, int total, const std::string& place) {
    VxManager::Instance().TrackSoftOutcome(amount, total, place, "");
}

void Tovik::trackApplicationLoaded() {
    VxManager::Instance().TrackApplicationLoaded();
}

bool Tovik::showRateAppPopup() {
    return VxManager::Instance().ShowRateAppPopup();
}

void Tovik::revokeGdprConsent() {
    VxManager::Instance().RevokeGdprConsent();
}

std::optional<bool> Tovik::isGdprApplicable() {
    return VxManager::Instance().IsGdprApplicable();
}

std::string Tovik::getLocalizedString(const std::string& key, const OptionalText& val1, const OptionalText& val2,
                                      const OptionalText& val3, const OptionalText& val4, const OptionalText& val5) {
    // Absent values are passed on as nullopt, so each of the others keeps its position.
    return VxManager::Instance().GetLocalizedString(key, val1, val2, val3, val4, val5);
}
