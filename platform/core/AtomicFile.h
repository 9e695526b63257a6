#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Writes a file so that a crash never leaves it torn: a temporary beside it, flushed to disk, then renamed over
// the old file. False (and the old file untouched) on any failure; the reason goes to *error.
bool WriteFileAtomic(const std::string& path, std::span<const unsigned char> bytes, std::string* error = nullptr);
bool WriteFileAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
// The same, for a secret: the file is readable and writable by its owner only, from its creation on.
bool WriteOwnerOnlyFileAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
// Appends to a regular file, made owner-only when new; a link, a FIFO or anything else at the path fails (reason in
// *error) without being followed or waited on.
bool AppendToRegularFile(const std::string& path, std::string_view text, std::string* error = nullptr);
// Whether nothing is at the path, or a regular file (not a link to one): what a writer may replace.
bool IsAbsentOrRegularFile(const std::string& path);

enum class ReadStatus { Ok, Missing, Failed };
// Reads a regular file whole, up to maxBytes (each kind of file has its own cap); Missing only when it does not
// exist, Failed (reason in *error) on any other trouble: a folder, a FIFO or a device, or a file past the cap.
ReadStatus ReadRegularFile(const std::string& path, std::string& out, size_t maxBytes, std::string* error = nullptr);

}  // namespace platform
