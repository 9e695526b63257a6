/*
 * Matches a placed thing's kind to its tutorial step and tells callers when they can stop
 * listening. Which steps were sent is asked of TovikTutorAnalHelper, as no state is kept here.
 */
#include "economy/analytics/ResourceAddData.h"

#include "economy/analytics/TovikTutorAnalHelper.h"

#include <algorithm>

bool ResourceAddData::AnyMissing(const std::vector<ResourceAddData>& events) {
    return std::any_of(events.begin(), events.end(), [](const ResourceAddData& e) {
        return !e.addEventName.empty() && !TovikTutorAnalHelper::AlreadyHasStep(e.addEventName);
    });
}

bool ResourceAddData::SendPlaced(const std::vector<ResourceAddData>& events, const ThingConfig* kind) {
    auto entry =
        std::find_if(events.begin(), events.end(), [kind](const ResourceAddData& e) { return e.Thing == kind; });
    if (entry == events.end() || entry->addEventName.empty()) return false;
    // With unsent steps for kinds A and B, placing A sends its step but returns false, since B is
    // missing; placing B then returns true.
    return TovikTutorAnalHelper::TutorialStep(entry->addEventName) && !AnyMissing(events);
}
