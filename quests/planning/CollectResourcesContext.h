#pragma once

// The running totals of one search for where to get things.
struct CollectResourcesContext {
    int OutCount = 0;
    int DestinationCount = 0;
};
