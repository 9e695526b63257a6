/*
 * Tests the jumps that move a playing timeline to a marker. A jump goes to the nearest marker of
 * the right kind that lies strictly after the current time, and leaves the time alone when there
 * is none. One timeline serves all the calls, so each step starts from the time the one before it
 * left behind.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/core/Engine.h"
#include "ui/panels/timeline/TimeLineExtensions.h"
#include "ui/panels/timeline/TimeMarker.h"

using namespace platform;

namespace {

// The markers are stored out of order on purpose: the one at 4 comes before the one at 2.5. From
// time 1, taking the first later entry would land on 4, while the right answer is 2.5. The marker
// at 1.5 is nearer still, but of the other kind.
TEST(TimeLineExtensionsTest, JumpsToTheEarliestLaterMatchingMarker) {
    testing_support::ScopedGameFolders folders;
    folders.resources.Write("Markers/A.json", R"({"type": "TimeMarkerAsset"})");
    folders.resources.Write("Markers/B.json", R"({"type": "TimeMarkerAsset"})");
    folders.resources.Write("Cutscene.json", R"({"type": "TimelineAsset", "fields": {"duration": 10, "markers": [
        {"type": "ContinueMarker", "time": 1}, {"type": "TimeMarker", "time": 1.5, "fields": {"MarkerAsset": "Markers/A"}},
        {"type": "ContinueMarker", "time": 4}, {"type": "ContinueMarker", "time": 2.5},
        {"type": "TimeMarker", "time": 6, "fields": {"MarkerAsset": "Markers/B"}},
        {"type": "TimeMarker", "time": 7, "fields": {"MarkerAsset": null}}]}})");
    // The engine comes after the folders, so it is destroyed before they are, and before any
    // object is created.
    Engine engine;
    auto* director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
    director->Play(Resources::Load<TimelineAsset>("Cutscene"));
    director->SetTime(1);

    TimeLineExtensions::GoToNextContinueMarker(director);  // the marker at the current time is skipped
    EXPECT_DOUBLE_EQ(director->time(), 2.5);
    EXPECT_TRUE(director->IsPlaying());
    TimeLineExtensions::GoToTimeMarker(director, Resources::Load<TimeMarkerAsset>("Markers/B"));
    EXPECT_DOUBLE_EQ(director->time(), 6);
    TimeLineExtensions::GoToNextContinueMarker(director);  // none later
    EXPECT_DOUBLE_EQ(director->time(), 6);
    // The marker for A is at 1.5, behind the current time of 6. Jumps only go forward, so the time
    // stays.
    TimeLineExtensions::GoToTimeMarker(director, Resources::Load<TimeMarkerAsset>("Markers/A"));
    EXPECT_DOUBLE_EQ(director->time(), 6);
    // The marker at 7 has no asset either and lies ahead. Comparing the two nulls as equal would
    // wrongly jump to it.
    TimeLineExtensions::GoToTimeMarker(director, nullptr);  // an empty name matches nothing
    EXPECT_DOUBLE_EQ(director->time(), 6);
    // A missing director and a director without a timeline are both accepted and do nothing.
    TimeLineExtensions::GoToNextContinueMarker(nullptr);
    auto* empty = GameObject::Create("Empty")->AddComponent<PlayableDirector>();
    TimeLineExtensions::GoToNextContinueMarker(empty);
    EXPECT_DOUBLE_EQ(empty->time(), 0);
}

}  // namespace
