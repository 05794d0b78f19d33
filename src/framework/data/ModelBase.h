#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Client::Framework::Dao::Model {

/// Base of every master record: an int `id` and the named fields a table's
/// JSON members fill.
///
/// C++ has no run-time view of properties, so each record lists its fields
/// once (`_Fields`) with a name and the member it binds; `Initialize`,
/// `ToDict` and `Clone` work from that list. `id` belongs to every record
/// and is not listed.
class ModelBase {
public:
    /// A record's members by name (a JSON object).
    using Dictionary = nlohmann::json;

    /// A member value that cannot be converted to its field's type.
    class FieldError final : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// One named field of a record type.
    struct Field {
        std::string_view name;
        std::function<void(ModelBase&, const nlohmann::json&)> set;
        std::function<nlohmann::json(const ModelBase&)> get;
    };
    using FieldList = std::vector<Field>;

    ModelBase() = default;
    ModelBase(const ModelBase&) = default;
    ModelBase& operator=(const ModelBase&) = default;
    ModelBase(ModelBase&&) noexcept = default;
    ModelBase& operator=(ModelBase&&) noexcept = default;
    virtual ~ModelBase() = default;

    /// -1 until a member "id" sets it.
    int id = -1;

    /// The record's key in its table: the decimal text of `id`, cached on
    /// first use.
    virtual std::string DictionaryKey() const;
    /// Sets every field whose name equals a member of `dictionary`
    /// (case-sensitive); other members are ignored. Throws FieldError on a
    /// value its field cannot take.
    virtual void Initialize(const Dictionary& dictionary);
    /// Every field (and `id`) by name with its current value.
    virtual Dictionary ToDict() const;
    /// A new record of the same type filled from `ToDict()`.
    virtual std::unique_ptr<ModelBase> Clone() const = 0;

    /// Value conversions of `Initialize`: integers take JSON integers and
    /// numeric strings, floats take numbers, strings take any scalar as its
    /// text, bools take true and false.
    static int ToInt(const nlohmann::json& value, std::string_view field);
    static float ToFloat(const nlohmann::json& value, std::string_view field);
    static std::string ToText(const nlohmann::json& value, std::string_view field);
    static bool ToBool(const nlohmann::json& value, std::string_view field);

protected:
    /// The fields of the record's type, `id` excluded.
    virtual const FieldList& _Fields() const = 0;

    /// A field bound to `member` of `Derived`.
    template <typename Derived, typename Member> static Field _Bind(std::string_view name, Member Derived::*member)
    {
        return Field{name,
            [member, name](ModelBase& record, const nlohmann::json& value) {
                static_cast<Derived&>(record).*member = _Convert<Member>(value, name);
            },
            [member](const ModelBase& record) { return nlohmann::json(static_cast<const Derived&>(record).*member); }};
    }

    /// `Clone` for a record type constructible from a dictionary.
    template <typename Derived> std::unique_ptr<ModelBase> _CloneAs() const
    {
        return std::make_unique<Derived>(ToDict());
    }

private:
    template <typename T> static T _Convert(const nlohmann::json& value, std::string_view field)
    {
        if constexpr (std::is_same_v<T, int>) {
            return ToInt(value, field);
        } else if constexpr (std::is_same_v<T, float>) {
            return ToFloat(value, field);
        } else if constexpr (std::is_same_v<T, bool>) {
            return ToBool(value, field);
        } else {
            static_assert(std::is_same_v<T, std::string>, "record fields are int, float, bool or string");
            return ToText(value, field);
        }
    }

    mutable std::string dictionaryKey;
};

} // namespace Client::Framework::Dao::Model
