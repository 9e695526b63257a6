#pragma once
#include <string>
#include <string_view>

namespace platform {

// The key-value preferences store: ints, floats and strings in one file ("prefs.json" in the data folder).
// Changes live in memory until Save, which writes through a temporary file, fsync and rename. A value that does
// not fit its section is logged and only its key is dropped; a torn file keeps what was read before the tear. A
// file with either is copied aside as ".bad" (older copies as ".bad.1" to ".bad.4"). A file that exists but
// cannot be read is logged and left alone: the store starts empty and Save does not write over it in that run.
// The store belongs to the data folder, not to a run: it outlives every engine (the game saves it after its engine
// ends), and a test points it at a file of its own with Open.
class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False when the file could not be written, or must not be (logged).
    static bool Save();

    // Holds the writes of Save while it lives and does one at its end, so changes made together reach the file
    // together (a kill never keeps half of them). Batches nest; the outermost writes.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Reads the store from a file (the data folder's "prefs.json" by default, on first use).
    static void Open(const std::string& path);
    static const std::string& FilePath();
    static int SaveCount();  // writes so far, for tests
};

}  // namespace platform
