#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

namespace Client::Framework {

/// The simple class name behind a mangled type name: no namespace, no
/// template arguments ("SceneManager" for Client::Framework::SceneManager).
inline std::string SimpleTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    if (auto angle = full.find('<'); angle != std::string::npos) {
        full.erase(angle);
    }
    if (auto colon = full.rfind("::"); colon != std::string::npos) {
        full.erase(0, colon + 2);
    }
    return full;
}

/// The simple class name of T, used to name singleton objects and in logs.
template <typename T> std::string TypeName()
{
    return SimpleTypeName(typeid(T));
}

/// The simple class name of an object's dynamic type.
template <typename T> std::string DynamicTypeName(const T& object)
{
    return SimpleTypeName(typeid(object));
}

} // namespace Client::Framework
