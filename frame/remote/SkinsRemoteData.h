#pragma once
#include <optional>
#include <string>
#include <vector>

// One skin offered in the first skin choice.
struct SkinsChooseRemoteData {
    std::string name;      // an inventory item asset name
    bool use_ads = false;  // the choice costs a rewarded advertisement

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("use_ads", use_ads);
    }
};

// The first skin choice (remote field "skins_data").
struct SkinsRemoteData {
    std::optional<std::vector<SkinsChooseRemoteData>> first_choose;

    template <class V>
    void Fields(V& v) {
        v("first_choose", first_choose);
    }
};
