#pragma once
#include <string>
#include <vector>

class AIActionBaseConfig;

// A chain of actions, run in order.
struct AIStateSequence {
    std::string Name;  // for authoring only
    std::vector<AIActionBaseConfig*> Actions;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Actions", Actions);
    }
};
