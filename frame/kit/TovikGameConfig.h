#pragma once
#include "platform/core/Json.h"

#include <string>

// The remote game configuration delivered by the kit. Texts are mostly JSON that the owning service parses;
// integer switches read as true when not 0.
struct TovikGameConfig {
    std::string levels;
    std::string interstitialsInfo;
    std::string rewardedInfo;
    std::string adsFadeInfo;
    std::string trashInfo;
    std::string map_meta_data;
    std::string increasedData;
    std::string adsBonusData;
    std::string upgradesRemoteData;
    std::string gemsData;
    std::string abInfo;
    std::string arrowData;
    std::string patternStagesData;
    std::string questsBuildingsLockMode;
    int skipAllCollectQuests = 0;
    int skipMainBuildingCollectQuests = 0;
    std::string resellerData;
    int disableDynamicQuality = 0;
    int disableQualityTargetFps = 0;
    int vibroDefaultValue = 0;
    int useCloudSave = 1;
    int alwaysUseGooglePlayServices = 0;
    int saveVersion = 0;
    int disableItemsDuplicatePickUp = 0;
    int deviceIdForAuthentication = 0;
    int disableItemsDuplicateDrop = 0;
    std::string skins_data;
    std::string remote_tags;

    template <class V>
    void Fields(V& v) {
        v("levels", levels);
        v("interstitialsInfo", interstitialsInfo);
        v("rewardedInfo", rewardedInfo);
        v("adsFadeInfo", adsFadeInfo);
        v("trashInfo", trashInfo);
        v("map_meta_data", map_meta_data);
        v("increasedData", increasedData);
        v("adsBonusData", adsBonusData);
        v("upgradesRemoteData", upgradesRemoteData);
        v("gemsData", gemsData);
        v("abInfo", abInfo);
        v("arrowData", arrowData);
        v("patternStagesData", patternStagesData);
        v("questsBuildingsLockMode", questsBuildingsLockMode);
        v("skipAllCollectQuests", skipAllCollectQuests);
        v("skipMainBuildingCollectQuests", skipMainBuildingCollectQuests);
        v("resellerData", resellerData);
        v("disableDynamicQuality", disableDynamicQuality);
        v("disableQualityTargetFps", disableQualityTargetFps);
        v("vibroDefaultValue", vibroDefaultValue);
        v("useCloudSave", useCloudSave);
        v("alwaysUseGooglePlayServices", alwaysUseGooglePlayServices);
        v("saveVersion", saveVersion);
        v("disableItemsDuplicatePickUp", disableItemsDuplicatePickUp);
        v("deviceIdForAuthentication", deviceIdForAuthentication);
        v("disableItemsDuplicateDrop", disableItemsDuplicateDrop);
        v("skins_data", skins_data);
        v("remote_tags", remote_tags);
    }

    // Reads the record from the kit's JSON object. A text field written as nested JSON becomes its JSON text;
    // a field of the wrong kind is logged and keeps its default.
    static TovikGameConfig FromJson(const platform::Json& json);
};
