#pragma once
#include <string>

class LevelInfo;

// Reports the steps of the tutorial "main" to the kit, each once per installation.
class TovikTutorAnalHelper {
public:
    static constexpr const char* TUTORIAL_NAME = "main";

    // Subscribes to the loading screen's loaded event: the first level's load reports "010_loading_finished".
    static void InitStatic();
    // False when the step was reported before; otherwise remembers it, reports it and gives true.
    static bool TutorialStep(const std::string& stepName);

private:
    static void OnSceneLoaded(LevelInfo* level);
};
