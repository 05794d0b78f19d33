#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Client::Framework {

/// The simple class name of T ("SceneManager" for
/// Client::Framework::SceneManager), used to name singleton objects and in
/// log lines.
template <typename T>
std::string TypeName()
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : typeid(T).name();
    // Drop template arguments, then the namespace.
    if (auto angle = full.find('<'); angle != std::string::npos) {
        full.erase(angle);
    }
    if (auto colon = full.rfind("::"); colon != std::string::npos) {
        full.erase(0, colon + 2);
    }
    return full;
}

/// The simple class name of an object's dynamic type.
template <typename T>
std::string DynamicTypeName(const T& object)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : typeid(object).name();
    if (auto angle = full.find('<'); angle != std::string::npos) {
        full.erase(angle);
    }
    if (auto colon = full.rfind("::"); colon != std::string::npos) {
        full.erase(0, colon + 2);
    }
    return full;
}

} // namespace Client::Framework
