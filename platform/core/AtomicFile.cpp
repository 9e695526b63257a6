/*
 * Replaces, appends to and reads files through POSIX calls, reporting failure by the return value
 * and a text in *error. The replacing writers all end in WriteWithMode and differ in their input
 * type and permission bits. Appending and reading open the path itself and then check the open
 * descriptor, so the file that was checked is the one used. Short and interrupted transfers are
 * continued in loops.
 */
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {
bool WriteWithMode(const std::string& path, std::span<const unsigned char> bytes, std::string* error, mode_t mode);
}  // namespace

bool WriteFileAtomic(const std::string& path, std::span<const unsigned char> bytes, std::string* error) {
    return WriteWithMode(path, bytes, error, 0644);
}

bool WriteOwnerOnlyFileAtomic(const std::string& path, const std::string& text, std::string* error) {
    return WriteWithMode(
        path, std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(text.data()), text.size()), error,
        0600);
}

namespace {
// The temporary lies in the target's own folder, so the rename stays within one file system and
// swaps the file in one step. Until then the old file is not touched.
bool WriteWithMode(const std::string& path, std::span<const unsigned char> bytes, std::string* error, mode_t mode) {
    namespace fs = std::filesystem;
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    fs::path target(path);
    std::string tmp = path + ".tmp";
    // A stale temporary (or a link planted in its place) is removed, never followed; the new one is created
    // exclusively, so nothing else can be opened through its name.
    ::unlink(tmp.c_str());
    // The mode is given at creation, so an owner-only file never exists with wider permissions,
    // not even while it is being filled.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return fail("open");
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal came before anything was written; the same piece is tried again.
            if (errno == EINTR) continue;
            // close and unlink may overwrite errno, which fail reads, so the code of the failed
            // write is kept and put back.
            int saved = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = saved;
            return fail("write");
        }
        // write may take less than asked: after 4096 of 10000 bytes the next call starts at 4096
        // with 5904 left.
        done += static_cast<size_t>(n);
    }
    // The contents must be on disk before the rename, or a crash could leave the final name on
    // incomplete data.
    if (::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("fsync");
    }
    // close can still report a delayed write error, so the rename waits for its result.
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail("close");
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("rename");
    }
    // Syncing the folder makes the rename itself last through a crash. A bare file name has no
    // parent path, so "." is used. Failure here is ignored, as the new file is already in place.
    std::string dir = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}
}  // namespace

bool WriteFileAtomic(const std::string& path, const std::string& text, std::string* error) {
    return WriteFileAtomic(
        path, std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(text.data()), text.size()), error);
}

bool AppendToRegularFile(const std::string& path, std::string_view text, std::string* error) {
    auto fail = [&](const char* what, int code) {
        if (error) *error = std::string(what) + ": " + std::strerror(code);
        return false;
    };
    // O_NONBLOCK makes opening a FIFO without a reader fail instead of waiting, O_NOFOLLOW refuses
    // a link as the last part of the path, and O_APPEND puts each write at the current end.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return fail("open", errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int code = errno ? errno : EINVAL;
        ::close(fd);
        return fail("not a regular file", code);
    }
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int code = errno;
            ::close(fd);
            return fail("write", code);
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) return fail("close", errno);
    return true;
}

bool IsAbsentOrRegularFile(const std::string& path) {
    std::error_code ec;
    auto status = std::filesystem::symlink_status(path, ec);
    // symlink_status looks at a link itself, so a link gives false. So does a path whose status
    // can't be read, as its type is neither of the two.
    return status.type() == std::filesystem::file_type::not_found ||
           status.type() == std::filesystem::file_type::regular;
}

ReadStatus ReadRegularFile(const std::string& path, std::string& out, size_t maxBytes, std::string* error) {
    auto fail = [&](const char* what, int code) {
        if (error) *error = std::string(what) + ": " + std::strerror(code);
        return ReadStatus::Failed;
    };
    // Cleared before the open, so a missing file leaves no old contents behind.
    out.clear();
    // Unlike the append, this follows links. O_NONBLOCK keeps the open from waiting on a FIFO,
    // which the type check then turns away.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? ReadStatus::Missing : fail("open", errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int code = errno;
        ::close(fd);
        return fail("stat", code);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("not a regular file", S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    auto tooLarge = [&] {
        ::close(fd);
        out.clear();
        if (error) *error = "larger than " + std::to_string(maxBytes) + " bytes";
        return ReadStatus::Failed;
    };
    // Refuses by the reported size before reading anything; a file of exactly maxBytes passes.
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge();
    char buffer[65536];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int code = errno;
            ::close(fd);
            return fail("read", code);
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
        if (out.size() > maxBytes) return tooLarge();  // it grew while read
    }
    ::close(fd);
    return ReadStatus::Ok;
}

}  // namespace platform
