#pragma once
#include <cmath>
#include <string>

// Remaining seconds as minutes ":" seconds, each truncated toward zero and below 10 with a leading "0".
inline std::string MinutesSecondsText(float remaining) {
    const int minutes = static_cast<int>(remaining / 60);
    const int seconds = static_cast<int>(std::fmod(remaining, 60.0f));
    auto part = [](int value) { return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value); };
    return part(minutes) + ":" + part(seconds);
}
