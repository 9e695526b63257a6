#pragma once
#include <map>
#include <string>

// Production-time estimates per thing kind, filled by the level's producers.
class TimingCalculatorController {
public:
    std::map<std::string, float> timings;
};
