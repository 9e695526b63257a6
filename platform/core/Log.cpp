/*
 * Sends each log entry to standard error, the log file and the registered sinks. All of them hang
 * on one shared LogState, which the setters change and Write reads. LogCapture is a sink that
 * registers itself on construction and takes itself out on destruction.
 */
#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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
    // Built on first use, so logging works even from another file's static initializers.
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
    // A warning in frame 120 reads "[120] warning: text"; the sinks get the bare message instead.
    std::string line = fmt::format("[{}] {}: {}\n", entry.frame, LevelName(level), message);
    // The minimum level filters standard error alone; the file and the sinks still get every
    // entry.
    if (s.toStderr && level >= s.minStderr) std::fwrite(line.data(), 1, line.size(), stderr);
    if (s.file) {
        std::fwrite(line.data(), 1, line.size(), s.file);
        // Flushed after each line, so what was logged before a crash has already left the
        // process's buffer.
        std::fflush(s.file);
    }
    if (!s.sinks.empty()) {
        auto sinks = s.sinks;  // a sink may remove itself
        for (auto& [id, sink] : sinks)
            sink(entry);
    }
}

void Log::OpenFile(const std::string& folder) {
    // A second call closes the earlier file first, so its handle isn't lost.
    CloseFile();
    namespace fs = std::filesystem;
    // Taking an error code keeps the filesystem calls from throwing; if the folder can't be made,
    // the open below fails and is reported there.
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::path path = fs::path(folder) / "blockyard.log";
    // The last run's log moves aside. Where it can't (a folder holds the old name), a link left at the name is
    // removed, not followed: the log writes only a file of its own.
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found) {
        fs::rename(path, fs::path(folder) / "blockyard.log.1", ec);
        if (ec && fs::is_symlink(fs::symlink_status(path, ec))) fs::remove(path, ec);
    }
    // O_NOFOLLOW makes the open fail on a link, and O_NONBLOCK keeps it from waiting when the name
    // is a pipe without a reader.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st {};
    // Checks the opened descriptor, not the path, so the answer is about the very file that will
    // be written.
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    // On success the FILE owns the descriptor, and the fclose in CloseFile closes both.
    State().file = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (!State().file) {
        if (fd >= 0) ::close(fd);  // fdopen failed
        std::fprintf(stderr, "The log file \"%s\" cannot be written: the log goes to standard error only\n",
                     path.c_str());
    }
}

void Log::CloseFile() {
    if (State().file) std::fclose(State().file);
    // Null tells Write to skip the file and makes a second CloseFile harmless.
    State().file = nullptr;
}

void Log::SetStderr(bool on) {
    State().toStderr = on;
}
void Log::SetMinimumStderrLevel(LogLevel level) {
    State().minStderr = level;
}

int Log::AddSink(Sink sink) {
    // Ids count up from 1 and aren't reused, so removing an old id again can't hit a newer sink.
    int id = State().nextSink++;
    State().sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so it must be removed before the object goes away.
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
