/*
 * Turns a table's run-time C++ type into a dotted class name, which the object caches on first
 * use.
 */
#include "framework/data/MasterTable.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace Client::Framework::Dao::Master {

std::string MasterTable::DictionaryKey() const
{
    if (dictionaryKey.empty()) {
        int status = 0;
        // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter; if demangling
        // fails, the mangled name is used.
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
        dictionaryKey = DottedName(status == 0 && demangled ? demangled.get() : typeid(*this).name());
    }
    return dictionaryKey;
}

std::string MasterTable::DottedName(std::string cppName)
{
    std::string dotted;
    dotted.reserve(cppName.size());
    for (std::size_t i = 0; i < cppName.size(); ++i) {
        if (cppName.compare(i, 2, "::") == 0) {
            dotted += '.';
            // Steps over the second colon, so "A::B" becomes "A.B".
            ++i;
        } else {
            dotted += cppName[i];
        }
    }
    return dotted;
}

} // namespace Client::Framework::Dao::Master
