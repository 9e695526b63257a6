#pragma once
#include <functional>

// What plays before a level starts (a camera flight): play begins when it calls back.
class IStartIntro {
public:
    virtual ~IStartIntro() = default;
    // Calls finishCallback once the intro is over, or at once without an intro to play.
    virtual void StartIntro(std::function<void()> finishCallback) = 0;
};
