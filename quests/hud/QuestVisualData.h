#pragma once
#include <string>

// What the quest HUD shows of a builder's quests: an icon and the localisation keys of title and description.
struct QuestVisualData {
    std::string Icon;
    std::string QuestName;
    std::string QuestDescription;

    template <class V>
    void Fields(V& v) {
        v("Icon", Icon);
        v("QuestName", QuestName);
        v("QuestDescription", QuestDescription);
    }
};
