/*
 * Fills a record from a JSON object and writes it back, driven by the field list that the record
 * type supplies. Initialize hands each matching member to its field's setter; setters made by
 * _Bind use the converters below, and a value that does not fit ends in a FieldError. ToDict walks
 * the same list, so a clone built from its result passes through those converters again.
 */
#include "framework/data/ModelBase.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Client::Framework::Dao::Model {

namespace {

// Being noreturn, it lets a converter end in this call without returning a value.
[[noreturn]] void Refuse(std::string_view field, const nlohmann::json& value, std::string_view wanted)
{
    throw ModelBase::FieldError(
        "field " + std::string(field) + " cannot take " + value.dump() + " as " + std::string(wanted));
}

} // namespace

// Set id before the first call, because the cached text is not renewed when id changes.
std::string ModelBase::DictionaryKey() const
{
    if (dictionaryKey.empty()) {
        dictionaryKey = std::to_string(id);
    }
    return dictionaryKey;
}

// Members are applied one at a time, so a throw leaves the earlier ones in place; a field without
// a member keeps its value.
void ModelBase::Initialize(const Dictionary& dictionary)
{
    if (!dictionary.is_object()) {
        throw FieldError("a record must be an object, not " + dictionary.dump());
    }
    const FieldList& fields = _Fields();
    for (const auto& [name, value] : dictionary.items()) {
        if (name == "id") {
            id = ToInt(value, name);
            continue;
        }
        for (const Field& field : fields) {
            if (field.name == name) {
                field.set(*this, value);
                break;
            }
        }
    }
}

ModelBase::Dictionary ModelBase::ToDict() const
{
    Dictionary dictionary = Dictionary::object();
    dictionary["id"] = id;
    for (const Field& field : _Fields()) {
        dictionary[std::string(field.name)] = field.get(*this);
    }
    return dictionary;
}

int ModelBase::ToInt(const nlohmann::json& value, std::string_view field)
{
    constexpr auto Min = std::numeric_limits<int>::min();
    constexpr auto Max = std::numeric_limits<int>::max();
    // Unsigned is tested first because is_number_integer also holds for it; read as int64_t,
    // 18446744073709551615 would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(Max)) {
            return static_cast<int>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= Min && number <= Max) {
            return static_cast<int>(number);
        }
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const char* first = text.data();
        const char* last = text.data() + text.size();
        // from_chars does not accept a plus sign, so "+7" is read from the 7.
        if (first != last && *first == '+') {
            ++first;
        }
        int number = 0;
        const auto [end, error] = std::from_chars(first, last, number);
        // The whole text must be used up: "12a" stops at the "a" and is refused.
        if (error == std::errc() && end == last && first != last) {
            return number;
        }
    }
    Refuse(field, value, "int");
}

float ModelBase::ToFloat(const nlohmann::json& value, std::string_view field)
{
    if (value.is_number()) {
        const double number = value.get<double>();
        // Checked as a double, since converting an out-of-range double to float is undefined; 1e39
        // is refused.
        if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(number);
        }
    }
    Refuse(field, value, "float");
}

std::string ModelBase::ToText(const nlohmann::json& value, std::string_view field)
{
    switch (value.type()) {
    case nlohmann::json::value_t::string:
        return value.get<std::string>();
    case nlohmann::json::value_t::null:
        return "";
    case nlohmann::json::value_t::boolean:
        return value.get<bool>() ? "True" : "False";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        return value.dump();
    default:
        Refuse(field, value, "string");
    }
}

bool ModelBase::ToBool(const nlohmann::json& value, std::string_view field)
{
    // Nothing is coerced: 0, 1 and "true" are refused.
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    Refuse(field, value, "bool");
}

} // namespace Client::Framework::Dao::Model
