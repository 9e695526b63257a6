#include "platform/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <map>

namespace platform {
namespace {

struct LogState {
    FILE* file = nullptr;
    bool toStderr = true;
    LogLevel minStderr = LogLevel::Info;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
    long (*frameSource)() = nullptr;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::SetFrameSource(long (*source)()) {
    State().frameSource = source;
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    LogEntry entry{level, s.frameSource ? s.frameSource() : 0, std::string(message)};
    std::string line = fmt::format("[{}] {}: {}\n", entry.frame, LevelName(level), message);
    if (s.toStderr && level >= s.minStderr) std::fwrite(line.data(), 1, line.size(), stderr);
    if (s.file) {
        std::fwrite(line.data(), 1, line.size(), s.file);
        std::fflush(s.file);
    }
    if (!s.sinks.empty()) {
        auto sinks = s.sinks;  // a sink may remove itself
        for (auto& [id, sink] : sinks)
            sink(entry);
    }
}

void Log::OpenFile(const std::string& folder) {
    CloseFile();
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::path path = fs::path(folder) / "blockyard.log";
    if (fs::exists(path, ec)) fs::rename(path, fs::path(folder) / "blockyard.log.1", ec);
    State().file = std::fopen(path.c_str(), "w");
}

void Log::CloseFile() {
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

void Log::SetStderr(bool on) {
    State().toStderr = on;
}
void Log::SetMinimumStderrLevel(LogLevel level) {
    State().minStderr = level;
}

int Log::AddSink(Sink sink) {
    int id = State().nextSink++;
    State().sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

LogCapture::LogCapture() {
    sinkId_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_)
        n += e.level == level ? 1 : 0;
    return n;
}

}  // namespace platform
