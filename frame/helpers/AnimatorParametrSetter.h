#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

// Gives the object's animator fixed float parameters each time it is enabled.
class AnimatorParametrSetter : public platform::Component {
public:
    struct FloatParam {
        std::string ParamName;
        float Value = 0;

        template <class V>
        void Fields(V& v) {
            v("ParamName", ParamName);
            v("Value", Value);
        }
    };

    std::vector<FloatParam> floatParams;

    template <class V>
    void Fields(V& v) {
        v("floatParams", floatParams);
    }

    void OnEnable() override;
};
