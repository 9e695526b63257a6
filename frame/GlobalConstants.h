/*
 * Holds fixed strings and sizes under one name, so that code writing a key and code reading it use
 * the same text. The class has no state and no methods; everything is a static member reached
 * through GlobalConstants or one of its nested classes. The strings are plain character pointers,
 * so compare them by content: == would compare addresses.
 */
#pragma once
#include "platform/core/Math.h"

// Constants shared across the game: preference keys, thing sizes, localisation keys and tutorial steps.
class GlobalConstants {
public:
    // Treat the text of these keys as part of the save format: after a change, values stored under
    // the old text are no longer found. Each key must also stay distinct from the others, or two
    // values would overwrite each other. The constant's name can be changed freely, since only the
    // text is stored.
    static constexpr const char* SAVE_SCENE_PREFIX_NEW = "PP_SS-N";
    static constexpr const char* SAVE_LAST_SAVE_TIME = "PP_S_TIME";
    static constexpr const char* INTRO = "PP_Intr";
    static constexpr const char* SAVE_MAP_BIOM_INCOME = "PP_bin";
    static constexpr const char* MAP_META_CLAIM_TUTOR = "PP_mpt";
    static constexpr const char* SAVE_META_LAST_BUILT = "PP_MLbt";
    // This text is also the beginning of the next key, PP_AgtLv, so look it up as a whole key; a
    // match on the beginning alone would catch both.
    static constexpr const char* ANAL_GAME_TIME = "PP_Agt";
    static constexpr const char* ANAL_GAME_TIME_LEVEL_NAME = "PP_AgtLv";
    static constexpr const char* ANAL_QUEST_NAME = "PP_Aqnam";
    static constexpr const char* ANAL_QUEST_INDEX = "PP_Aqindx";
    // Ends in a dash, which keeps appended text apart: adding 1 gives PP_ta-1.
    static constexpr const char* ANAL_TUTOR_PREFIX = "PP_ta-";
    // Has no PP at the front, like MERCHANT_SAVE_KEY below, so selecting keys by that beginning
    // would miss both.
    static constexpr const char* INTERSTITIALS_COUNT = "Inttntsfk";
    static constexpr const char* SAVE_QUESTS = "PP_qsa";
    static constexpr const char* ANAL_TRACKED_QUEST_INDEX = "PP_Aqtx";
    static constexpr const char* NARRATIVE_SAVE_KEY = "PP-Narsa";
    static constexpr const char* SELECTED_QUALITY = "PP_Sqs";
    static constexpr const char* TRASH_MERCHANT_BUILDING_LOCK = "PP-TmB";
    static constexpr const char* MERCHANT_SAVE_KEY = "RecMrc";
    static constexpr const char* BARTER_M_SAVE_KEY = "PP_BmSk";
    // Differs from the next key by a single letter, e against p; copying one over the other would
    // make both values share one entry.
    static constexpr const char* DRUNKEN_SAILOR_ENERGY = "PP_DSeSk";
    static constexpr const char* DRUNKEN_SAILOR_POSITION = "PP_DSpSk";

    // Sizes of things on the ground and in stocks.
    class Things {
    public:
        // The vectors are const objects rather than constexpr, so they can't be used in constant
        // expressions; inline lets the header define them once for the whole program.
        static inline const platform::Vector3 GROUND_SIZE{0.25f, 0.25f, 0.25f};
        static inline const platform::Vector3 STOCK_SIZE{0.4f, 0.4f, 0.4f};
        // Not half of GROUND_SIZE, which would be 0.125, whereas the little stock size is exactly
        // half of STOCK_SIZE. Don't derive one pair from the other.
        static inline const platform::Vector3 LITTLE_GROUND_SIZE{0.16f, 0.16f, 0.16f};
        static inline const platform::Vector3 LITTLE_STOCK_SIZE{0.2f, 0.2f, 0.2f};
        // A tenth more than the edge of STOCK_SIZE: 0.4 x 1.1 = 0.44. The little offset keeps the
        // same ratio, 0.2 x 1.1 = 0.22, so a change to a stock size calls for a look at its offset
        // too.
        static constexpr float STOCK_OFFSET = 0.44f;
        static constexpr float LITTLE_STOCK_OFFSET = 0.22f;
    };

    // Keys of localised strings; each value is its name.
    class Localize {
    public:
        // These are lookup keys, not text to show. Keep name and value identical when adding one,
        // including the spelling, so that a search for the key finds both its constant and its
        // uses.
        static constexpr const char* LEVEL_WITH_CURRENT = "LEVEL_WITH_CURRENT";
        static constexpr const char* MIN = "MIN";
        static constexpr const char* SEC = "SEC";
        static constexpr const char* MEGA_E_SPEED = "MEGA_E_SPEED";
        static constexpr const char* INSUFFICIENT_FUNDS = "INSUFFICIENT_FUNDS";
        static constexpr const char* MAX_LEVEL_REACHED = "MAX_LEVEL_REACHED";
        static constexpr const char* X2_E_SIZE = "X2_E_SIZE";
        static constexpr const char* X2_E_DROP = "X2_E_DROP";
        static constexpr const char* X_RES_DROP = "X_RES_DROP";
        static constexpr const char* X2_E_FARMERS = "X2_E_FARMERS";
        static constexpr const char* SPEED_WITH_CURRENT = "SPEED_WITH_CURRENT";
        static constexpr const char* LVL_CURRENT = "LVL_CURRENT";
        static constexpr const char* SLOTS_WITH_CURRENT = "SLOTS_WITH_CURRENT";
        static constexpr const char* CURRENT_SLOTS = "CURRENT_SLOTS";
        static constexpr const char* EXTRA_RATE_CURRENT = "EXTRA_RATE_CURRENT";
        static constexpr const char* AD_IN_CURRENT = "AD_IN_CURRENT";
        static constexpr const char* BACKPACK = "BACKPACK";
        static constexpr const char* SELL_ANY = "SELL_ANY";
        static constexpr const char* COLLECT = "COLLECT";
        static constexpr const char* BUILD = "BUILD";
        static constexpr const char* EXPLORE = "EXPLORE";
        static constexpr const char* BRING_ON_MAIN_CURRENT = "BRING_ON_MAIN_CURRENT";
        static constexpr const char* UPGRADE = "UPGRADE";
        static constexpr const char* AVAILEABLE_ON_CURRENT = "AVAILEABLE_ON_CURRENT";
        static constexpr const char* LOADING = "LOADING";
        static constexpr const char* CHARACTER_SPEED = "CHARACTER_SPEED";
        static constexpr const char* BACKPACK_SIZE = "BACKPACK_SIZE";
        static constexpr const char* MINING_RATE = "MINING_RATE";
        static constexpr const char* STORAGE_CAPACITY = "STORAGE_CAPACITY";
        static constexpr const char* FACTORY_SPEED = "FACTORY_SPEED";
        static constexpr const char* FARMER_BACKPACK = "FARMER_BACKPACK";
        static constexpr const char* FARMER_MINING = "FARMER_MINING";
        static constexpr const char* UPGRADE_SLOTS = "UPGRADE_SLOTS";
        static constexpr const char* UPGRADE_PANEL = "UPGRADE_PANEL";
        static constexpr const char* SELL = "SELL";
    };

    // Steps of the tutorial funnel, in order (two pairs share the numbers 210 and 220).
    class TutorEvents {
    public:
        // The numbers are padded to three digits, so sorting by text agrees with sorting by
        // number: 020 comes before 100, where a bare 20 would come after it. Steps of ten leave
        // room to insert an event without renumbering the rest.
        static constexpr const char* LOADING_FINISHED = "010_loading_finished";
        static constexpr const char* MOVEMENT_STARTED = "020_movement_started";
        static constexpr const char* MINING_WOOD_STARTED = "030_mining_wood_started";
        static constexpr const char* ADS_INFO_WINDOW_SHOWN = "040_ads_info_window_shown";
        static constexpr const char* PLACE_WOOD_TO_BUILD_PLANKS_FACTORY = "050_place_wood_to_build_planks_factory";
        static constexpr const char* PLANKS_FACTORY_COMPLETED = "060_planks_factory_completed";
        static constexpr const char* PLACE_WOOD_TO_PLANKS_FACTORY = "070_place_wood_to_planks_factory";
        static constexpr const char* COLLECT_PROCESSED_WOOD = "080_collect_processed_wood";
        static constexpr const char* UNLOAD_PROCESSED_WOOD_TO_CONSTRUCTION =
            "090_unload_processed_wood_to_concstuction";
        static constexpr const char* PLACE_PROCESSED_WOOD_TO_BUILD_STAIRS_FACTORY =
            "100_place_processed_wood_to_build_stairs_factory";
        static constexpr const char* STAIR_FACTORY_COMPLETED = "110_stair_factory_completed";
        static constexpr const char* PLACE_PROCESSED_WOOD_TO_STAIRS_FACTORY =
            "120_place_processed_wood_to_stairs_factory";
        static constexpr const char* COLLECT_STAIRS = "130_collect_stairs";
        static constexpr const char* UNLOAD_STAIRS_TO_CONSTRUCTION = "140_unload_stairs_to_construction";
        static constexpr const char* PLACE_WOOD_TO_BUILD_WOOD_FARM = "150_place_wood_to_build_wood_farm";
        static constexpr const char* PLACE_PROCESSED_WOOD_TO_BUILD_WOOD_FARM =
            "160_place_processed_wood_to_build_wood_farm";
        static constexpr const char* PLACE_STAIRS_TO_BUILD_WOOD_FARM = "170_place_stairs_to_build_wood_farm";
        static constexpr const char* WOOD_FARM_COMPLETED = "180_wood_farm_completed";
        static constexpr const char* WOOD_FROM_FARM_COLLECTED = "190_wood_from_farm_collected";
        static constexpr const char* WOOL_COLLECTED = "200_wool_collected";
        static constexpr const char* STAIRS_FACTORY_UPGRADE = "210_stairs_factory_upgrade";
        static constexpr const char* ADS_RESOURCE_PACK_WAS_TAKEN = "220_ads_resource_pack_was_taken";
        // The number alone doesn't identify an event from here on; use the whole string. Sorting
        // by text also departs from the order of declaration: 210_exchange_resource comes before
        // 210_stairs_factory_upgrade, although it is declared after it.
        static constexpr const char* EXCHANGE_RESOURCE = "210_exchange_resource";
        static constexpr const char* UPGRADE_PLAYER_LEVEL = "220_upgrade_player_level";
        static constexpr const char* UPGRADE_TOOL_LEVEL = "230_upgrade_tool_level";
        static constexpr const char* UPRGADE_BACKPACK_LEVEL = "240_uprgade_backpack_level";
    };
};
