#pragma once
#include <memory>
#include <vector>

class BaseQuest;

// Quests worked through front to back: the deepest prerequisite first, the root objective last.
struct QuestsChain {
    std::vector<std::shared_ptr<BaseQuest>> Quests;
};
