/*
 * Turns a caught exception into one error log entry holding its readable type name and its
 * message.
 */
#include "frame/helpers/ActionExtensions.h"

#include "platform/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

std::string TypeNameOf(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so its owner must release it with free rather
    // than delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

}  // namespace

void ActionExtensions::LogException(const std::exception& e) {
    platform::Log::Error("SafeInfoke Exception: {0}: {1}", TypeNameOf(e), e.what());
}
