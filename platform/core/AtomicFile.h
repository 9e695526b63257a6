#pragma once
#include <optional>
#include <span>
#include <string>

namespace platform {

// Writes a file so that a crash never leaves it torn: a temporary beside it, flushed to disk, then renamed over
// the old file. False (and the old file untouched) on any failure; the reason goes to *error.
bool WriteFileAtomic(const std::string& path, std::span<const unsigned char> bytes, std::string* error = nullptr);
bool WriteFileAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
// The same, for a secret: the file is readable and writable by its owner only, from its creation on.
bool WriteOwnerOnlyFileAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
std::optional<std::string> ReadWholeFile(const std::string& path);

enum class ReadStatus { Ok, Missing, Failed };
// Reads a regular file whole; Missing only when it does not exist, Failed (reason in *error) on any other trouble.
ReadStatus ReadRegularFile(const std::string& path, std::string& out, std::string* error = nullptr);

}  // namespace platform
