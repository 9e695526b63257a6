#pragma once
#include <string>

// Starts the publisher's kit before the first scene loads, and holds the advertisement placement names.
// The application keys and secrets are kit settings (build settings of the publisher), never logged.
class TovikApp {
public:
    static constexpr const char* AD_INTERSTITIAL_MINING = "ad_interstitial_mining";
    static constexpr const char* AD_INTERSTITIAL_PUT_RESOURCES = "ad_interstitial_put_resources";
    static constexpr const char* AD_INTERSTITIAL_LEVEL_COMPLETED = "ad_interstitial_level_completed";
    static constexpr const char* AD_INTERSTITIAL_RESOURCES_ON_MAIN = "ad_interstitial_resources_on_main";
    static constexpr const char* AD_INTERSTITIAL_NARRATIVE = "ad_interstitial_narrative";
    static constexpr const char* AD_INTERSTITIAL_PVE_REWARD = "ad_interstitial_pve_reward";
    static constexpr const char* AD_REWARDED_ENCHANTED_TOOLS = "ad_rewarded_etools";
    static constexpr const char* AD_REWARDED_BACKPACK = "ad_rewarded_backpack";
    static constexpr const char* AD_REWARDED_PIGMOUNT = "ad_rewarded_pig";
    static constexpr const char* AD_REWARDED_GENERATE_RESOURCES = "ad_rewarded_generateResources";
    static constexpr const char* AD_REWARDED_MULTIPLY_REWARD = "ad_rewarded_multiply_reward";
    static constexpr const char* AD_REWARDED_SKIP_UPGRADE = "ad_rewarded_skip_upgrade";
    static constexpr const char* AD_REWARDED_META_3X_MONEY = "ad_rewarded_meta_3x_money";
    static constexpr const char* AD_REWARDED_UPGRADE_FACTORY = "ad_rewarded_upgrade_factory";
    static constexpr const char* AD_REWARDED_SEVERAL_FARMERS = "ad_rewarded_several_farmers";
    static constexpr const char* AD_REWARDED_UPGRADE_SEVERAL_FACTORIES = "ad_rewarded_several_factories";
    static constexpr const char* AD_REWARDED_RESELLER = "ad_rewarded_reseller";
    static constexpr const char* AD_REWARDED_UPGRADE_GEMS = "ad_rewarded_upgrade_gems";
    static constexpr const char* AD_REWARDED_PET = "ad_rewarded_pet";
    static constexpr const char* AD_REWARDED_CHOOSE_SKIN = "ad_rewarded_choose_skin";

    // The application key of the Android start, from the kit settings.
    static std::string AndroidAppKey();
    static std::string AndroidAppSecret();
    static std::string IosAppKey();
    static std::string IosAppSecret();

    // Creates a TovikConfig with the game's start settings and the Android key and starts the kit with it.
    static void init();
};
