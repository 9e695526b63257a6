#pragma once
#include "economy/things/Thing.h"
#include "frame/quality/FpsMeter.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <string>
#include <vector>

class ThingConfig;
class ThingsPositionManager;
namespace platform {
class GameObject;
class Text;
}  // namespace platform

// Measures how the device copes with moving things: a fixed series of timed tests at two quality steps, empty
// ones that only count frames and dances of hundreds to thousands of flying things. Each test appends its
// average frame rate to the result text (and to the log); the result panel shows at the end.
class PerformanceTestController : public platform::Component {
public:
    enum class Kinds { None, Plain, Optimized };
    struct Test {
        int quality;
        Kinds kinds;
        int count;
        float seconds;
        int jumps;
    };
    static const std::vector<Test>& Series();

    platform::Ref<platform::GameObject> resultContent;
    platform::Ref<platform::Text> fpsMeterText;
    platform::Ref<platform::Text> resultString;
    std::vector<ThingConfig*> danceThings;
    std::vector<ThingConfig*> danceOptimizedThings;

    template <class V>
    void Fields(V& v) {
        v("resultContent", resultContent);
        v("fpsMeterText", fpsMeterText);
        v("resultString", resultString);
        v("danceThings", danceThings);
        v("danceOptimizedThings", danceOptimizedThings);
    }

    void Start() override;
    void Update() override;
    // The result panel's way out: the player's current level.
    void BackToGame();

    const std::string& Result() const { return result_; }
    bool Finished() const { return finished_; }
    // The things of the dance under way.
    const std::vector<ThingPtr>& Dancers() const { return dancers_; }

private:
    platform::Routine RunSeries();
    platform::Routine EmptyTest(int quality, float seconds);
    platform::Routine DanceTest(int quality, const std::vector<ThingConfig*>& kinds, int count, float seconds,
                                int jumps);
    platform::Routine CubeDance(const std::vector<ThingConfig*>& kinds, int count, float seconds, int jumps);
    void Append(const std::string& line);
    // Both meters from zero: the one that leaves out hitches and the one that counts every frame.
    void ResetMeters();
    // The test's frame rate: the meter's, or, when every frame was too long for it to count, that of all frames.
    float MeasuredFps() const;
    static std::string QualityName(int quality);

    FpsMeter fpsMeter;
    int allFrames_ = 0;
    double allSeconds_ = 0;
    platform::Ref<ThingsPositionManager> positionManager;
    std::vector<ThingPtr> dancers_;
    std::string result_;
    bool finished_ = false;
};
