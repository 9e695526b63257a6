#pragma once
#include "platform/core/Json.h"

#include <string>

namespace platform {

// The stand-in's analytics: each event appended as one JSON line to a local file. Nothing is sent anywhere.
class KitAnalytics {
public:
    explicit KitAnalytics(std::string path) : path_(std::move(path)) {}
    // Writes {"event": name, ...fields, "frame": n, "utc": seconds}; a write failure is logged once.
    void Track(const std::string& event, const Json& fields);
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool failed_ = false;
};

}  // namespace platform
