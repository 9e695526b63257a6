#pragma once
#include <string>
#include <string_view>

namespace platform {

// The key-value preferences store: ints, floats and strings in one file ("prefs.json" in the data folder).
// Changes live in memory until Save, which writes through a temporary file, fsync and rename. A torn or
// unreadable file is logged, kept aside as ".bad", and the store starts empty. The store belongs to the data
// folder, not to a run: it outlives every engine (the game saves it after its engine ends), and a test points it
// at a file of its own with Open.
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
    // False when the file could not be written (logged).
    static bool Save();

    // Reads the store from a file (the data folder's "prefs.json" by default, on first use).
    static void Open(const std::string& path);
    static const std::string& FilePath();
    static int SaveCount();  // writes so far, for tests
};

}  // namespace platform
