/*
 * Turns the JSON held in a timeline's fields into track, clip and marker objects once the asset
 * has loaded. OnLoaded drives the work: the timeline's own markers go straight to ReadMarkers,
 * while each track entry goes through ReadTrack, which reads its clips and then its markers. Both
 * build their objects with MakeTyped, which finds the named type in the registry and reports
 * failures to the shared ReadContext. The duration comes last because it may depend on every clip
 * and marker read before it.
 */
#include "platform/anim/TimelineAsset.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <algorithm>

namespace platform {

BLOCKYARD_REGISTER(TimelineAsset);

namespace {

// Makes an object of the registered type named by j["type"] and reads its "fields"; null (logged) when the type is
// unknown or not a T.
template <class T>
std::unique_ptr<T> MakeTyped(const Json& j, ReadContext& ctx, const char* what) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        ctx.Error(fmt::format("a {} needs a \"type\"", what));
        return nullptr;
    }
    std::string type = j["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Get().Find(type);
    if (!info || !info->create) {
        ctx.Error(fmt::format("unknown {} type \"{}\"", what, type));
        return nullptr;
    }
    std::unique_ptr<Object> made = info->create();
    T* typed = dynamic_cast<T*>(made.get());
    if (!typed) {
        ctx.Error(fmt::format("\"{}\" is not a {} type", type, what));
        return nullptr;
    }
    // The cast is checked while made still owns the object, so an object of the wrong type is
    // destroyed on the early return.
    std::unique_ptr<T> out(typed);
    (void)made.release();  // out owns it now
    if (j.contains("fields")) {
        if (info->read) {
            FieldReader reader(j["fields"], ctx);
            info->read(*out, reader);
            reader.ReportUnknown(type);
        } else if (!j["fields"].empty()) {
            ctx.Error(fmt::format("{} has no authored fields", type));
        }
    }
    return out;
}

// A value of the wrong JSON type counts as missing: "start": "2" gives the fallback, with no
// error.
double NumberOr(const Json& j, const char* key, double fallback) {
    return j.contains(key) && j[key].is_number() ? j[key].get<double>() : fallback;
}

}  // namespace

void TimelineAsset::OnLoaded() {
    ReadContext ctx;
    ctx.file = Resources::NameOf(this);
    ctx.object = "TimelineAsset";
    // Emptied first, so a repeated load replaces the old tracks and markers; pointers handed out
    // earlier by FindTrack or markerTrack() die here.
    tracks_.clear();
    markerTrack_ = std::make_unique<MarkerTrack>();
    // A JSON exception ends the reading, but the tracks and markers already added stay and count
    // towards the duration.
    try {
        if (markersJson_.is_array()) ReadMarkers(markersJson_, *markerTrack_, ctx);
        if (tracksJson_.is_array()) {
            for (const auto& t : tracksJson_)
                if (auto track = ReadTrack(t, ctx)) tracks_.push_back(std::move(track));
        } else if (!tracksJson_.is_null()) {
            ctx.Error("\"tracks\" should be an array");
        }
    } catch (const Json::exception& e) {
        ctx.Error(e.what());
    }
    double end = 0;
    auto extend = [&](const TrackAsset& t) {
        for (const auto& c : t.clips)
            end = std::max(end, c.end());
        for (const auto& m : t.markers)
            end = std::max(end, m->time);
    };
    extend(*markerTrack_);
    for (const auto& t : tracks_)
        extend(*t);
    // A negative authored duration means none was given, so an authored 0 is kept. With a clip of
    // start 2 and duration 3 and a marker at 6, the timeline lasts 6; an authored 4 would win even
    // though it is shorter.
    duration_ = authoredDuration_ >= 0 ? authoredDuration_ : end;
    // The JSON is dropped once the objects exist, so calling OnLoaded again without reading the
    // fields anew leaves the timeline empty.
    markersJson_ = nullptr;
    tracksJson_ = nullptr;
}

std::unique_ptr<TrackAsset> TimelineAsset::ReadTrack(const Json& j, ReadContext& ctx) {
    auto track = MakeTyped<TrackAsset>(j, ctx, "track");
    if (!track) return nullptr;
    if (j.contains("name") && j["name"].is_string()) track->SetName(j["name"].get<std::string>());
    if (j.contains("clips") && j["clips"].is_array()) {
        for (const auto& cj : j["clips"]) {
            TimelineClip clip;
            clip.start = NumberOr(cj, "start", 0);
            // A negative duration becomes 0, and such a clip contains no time at all.
            clip.duration = std::max(0.0, NumberOr(cj, "duration", 0));
            clip.clipIn = NumberOr(cj, "clipIn", 0);
            clip.timeScale = NumberOr(cj, "timeScale", 1);
            if (cj.contains("displayName") && cj["displayName"].is_string())
                clip.displayName = cj["displayName"].get<std::string>();
            // If the asset can't be made the clip is still added, so code using clips must expect
            // a null asset.
            if (cj.contains("asset")) clip.asset = MakeTyped<PlayableAsset>(cj["asset"], ctx, "clip asset");
            track->clips.push_back(std::move(clip));
        }
        // Clips end up in order of start whatever order they were authored in; the stable sort
        // keeps the authored order for equal starts.
        std::stable_sort(track->clips.begin(), track->clips.end(),
                         [](const TimelineClip& a, const TimelineClip& b) { return a.start < b.start; });
    }
    if (j.contains("markers") && j["markers"].is_array()) ReadMarkers(j["markers"], *track, ctx);
    return track;
}

void TimelineAsset::ReadMarkers(const Json& list, TrackAsset& track, ReadContext& ctx) {
    for (const auto& mj : list) {
        auto marker = MakeTyped<Marker>(mj, ctx, "marker");
        if (!marker) continue;
        // Set after MakeTyped has read the fields, so the entry's own "time" decides. Markers keep
        // their list order and are not sorted by time.
        marker->time = std::max(0.0, NumberOr(mj, "time", 0));
        track.markers.push_back(std::move(marker));
    }
}

// When names repeat, the first track in authored order is returned; the asset keeps ownership.
TrackAsset* TimelineAsset::FindTrack(std::string_view name) const {
    for (const auto& t : tracks_)
        if (t->Name() == name) return t.get();
    return nullptr;
}

}  // namespace platform
