#pragma once
#include "platform/core/Event.h"

#include <exception>
#include <type_traits>

// Raises events so that a runtime error inside a handler is logged instead of reaching the raiser.
//
// Which exceptions count as runtime errors: everything derived from std::exception (what the standard library,
// the language runtime and the libraries we use throw: std::logic_error, std::runtime_error, std::bad_cast,
// std::bad_optional_access, JSON errors, ...). Such an exception ends the raise (later handlers are skipped) and
// is logged as "SafeInfoke Exception: " with its type and message. An exception of any other type (a game type
// of its own, not derived from std::exception) passes through to the caller unchanged.
class ActionExtensions {
public:
    static void SafeInvoke(const platform::Event<>& action) {
        Guarded([&] { action.Raise(); });
    }

    template <class T>
    static void SafeInvoke(const platform::Event<T>& action, std::type_identity_t<T> arg) {
        Guarded([&] { action.Raise(arg); });
    }

    template <class T, class T1>
    static void SafeInvoke(const platform::Event<T, T1>& action, std::type_identity_t<T> arg,
                           std::type_identity_t<T1> arg1) {
        Guarded([&] { action.Raise(arg, arg1); });
    }

    template <class T, class T1, class T2>
    static void SafeInvoke(const platform::Event<T, T1, T2>& action, std::type_identity_t<T> arg,
                           std::type_identity_t<T1> arg1, std::type_identity_t<T2> arg2) {
        Guarded([&] { action.Raise(arg, arg1, arg2); });
    }

    // A handler is known by the subscription that added it.
    template <class T1>
    static bool IsEventHandlerRegistered(const platform::Event<T1>& action, const platform::Subscription& handler) {
        return !action.Empty() && action.IsSubscribed(handler);
    }

    // Logs a caught runtime error as SafeInvoke does.
    static void LogException(const std::exception& e);

private:
    template <class F>
    static void Guarded(F&& raise) {
        try {
            raise();
        } catch (const std::exception& e) {
            LogException(e);
        }
    }
};
