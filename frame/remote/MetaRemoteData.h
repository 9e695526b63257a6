#pragma once
#include <optional>
#include <vector>

// World-map income tuning (remote field "map_meta_data").
struct MetaRemoteData {
    float show_popup_edge = 0.1f;    // fill fraction of the income store above which the claim window is offered
    float money_per_second = 0.05f;  // per built level, when buildings_money_per_second is absent or empty
    std::optional<std::vector<float>> buildings_money_per_second;  // per built level; the last entry repeats
    float money_max_time = 1800;                                   // seconds of income the store holds
    float money_tik_seconds = 10;                                  // step in which income is counted and shown

    template <class V>
    void Fields(V& v) {
        v("show_popup_edge", show_popup_edge);
        v("money_per_second", money_per_second);
        v("buildings_money_per_second", buildings_money_per_second);
        v("money_max_time", money_max_time);
        v("money_tik_seconds", money_tik_seconds);
    }
};
