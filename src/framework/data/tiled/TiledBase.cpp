/*
 * Builds a tile map model from JSON text and answers lookups on it. _Read parses the text and
 * hands the document to Reader, which checks and copies the map's own fields, then its layers,
 * then its tilesets, and stops at the first fault, keeping one message with the path to it.
 * FindTileset and Center work on the filled model and cache their results in it, so they belong
 * after a successful read, once the tilesets and the size no longer change.
 */
#include "framework/data/tiled/TiledBase.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "framework/core/format/StringFormat.h"
#include "framework/data/tiled/TiledLog.h"

namespace Client::Framework::Tiled {

namespace {

using Json = nlohmann::json;

// Walks the parsed document into the model and remembers the first fault
// with the path to it, for the error line.
class Reader final {
public:
    // Need decides whether an absent member is a fault; an absent optional member leaves the
    // model's default untouched.
    enum class Need { Optional, Required };
    enum class Range { Any, NonNegative, Positive };

    bool Map(const Json& root, TiledBase& map)
    {
        if (!root.is_object()) {
            return Fail("map", "is not a JSON object");
        }
        // The && chain stops at the first failing step, so the order here decides which fault is
        // reported when a document has several.
        return Int(root, "width", "map", map.width, Need::Required, Range::NonNegative)
            && Int(root, "height", "map", map.height, Need::Required, Range::NonNegative)
            && Int(root, "tilewidth", "map", map.tilewidth, Need::Optional, Range::NonNegative)
            && Int(root, "tileheight", "map", map.tileheight, Need::Optional, Range::NonNegative)
            && String(root, "orientation", "map", map.orientation, Need::Optional)
            && Int(root, "version", "map", map.version, Need::Optional, Range::Any)
            && Properties(root, "map", map.properties) && Layers(root, map) && Tilesets(root, map);
    }

    std::string error;

private:
    // Returns false so that a check can report and leave in one statement. The first message is
    // kept, since it names the place where reading stopped.
    bool Fail(const std::string& path, const std::string& what)
    {
        if (error.empty()) {
            error = path + " " + what;
        }
        return false;
    }

    // The pointer leads into the parsed document, so it is valid only as long as that document
    // lives.
    static const Json* Member(const Json& object, const char* key)
    {
        const auto found = object.find(key);
        return found != object.end() ? &*found : nullptr;
    }

    bool Missing(const char* key, const std::string& path, Need need)
    {
        // Yields true for an optional member, so callers can return the result directly; the fault
        // is recorded only for a required one.
        return need == Need::Optional || Fail(path + "." + key, "is missing");
    }

    // Accepts JSON integers only: 3.0 is stored as a floating-point number and is refused, as is
    // the string "3". out changes only on success.
    static bool ToInt(const Json& value, int& out)
    {
        // This test must precede the signed one, because is_number_integer is also true for
        // unsigned values and a very large one would wrap when read as int64_t.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return false;
            }
            out = static_cast<int>(number);
            return true;
        }
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
                return false;
            }
            out = static_cast<int>(number);
            return true;
        }
        return false;
    }

    // An absent optional member skips the range check as well, so range applies only to values
    // that are in the document.
    bool Int(const Json& object, const char* key, const std::string& path, int& out, Need need, Range range)
    {
        const Json* value = Member(object, key);
        if (value == nullptr) {
            return Missing(key, path, need);
        }
        if (!ToInt(*value, out)) {
            return Fail(path + "." + key, "is not an integer within 32 bits");
        }
        // Zero passes NonNegative but not Positive. Range::Any matches neither half, so negative
        // values go through.
        if ((range == Range::NonNegative && out < 0) || (range == Range::Positive && out <= 0)) {
            return Fail(path + "." + key, range == Range::Positive ? "is not positive" : "is negative");
        }
        return true;
    }

    bool String(const Json& object, const char* key, const std::string& path, std::string& out, Need need)
    {
        const Json* value = Member(object, key);
        if (value == nullptr) {
            return Missing(key, path, need);
        }
        if (!value->is_string()) {
            return Fail(path + "." + key, "is not a string");
        }
        out = value->get<std::string>();
        return true;
    }

    // Takes no Need because its members are optional: an absent one succeeds and leaves out as it
    // was.
    bool Bool(const Json& object, const char* key, const std::string& path, bool& out)
    {
        const Json* value = Member(object, key);
        if (value == nullptr) {
            return true;
        }
        if (!value->is_boolean()) {
            return Fail(path + "." + key, "is not a bool");
        }
        out = value->get<bool>();
        return true;
    }

    bool Float(const Json& object, const char* key, const std::string& path, float& out)
    {
        const Json* value = Member(object, key);
        if (value == nullptr) {
            return true;
        }
        if (!value->is_number()) {
            return Fail(path + "." + key, "is not a number");
        }
        // Read as a double first so that the limits can be compared before narrowing: 1e39 becomes
        // infinity, and -1e39 negative infinity.
        const auto number = value->get<double>();
        // Out-of-range double to float conversion is undefined; saturate.
        constexpr double Largest = std::numeric_limits<float>::max();
        if (number > Largest) {
            out = std::numeric_limits<float>::infinity();
        } else if (number < -Largest) {
            out = -std::numeric_limits<float>::infinity();
        } else {
            out = static_cast<float>(number);
        }
        return true;
    }

    // The editor writes typed values in its array form; the model holds text.
    static bool ValueText(const Json& value, std::string& out)
    {
        // The order of the number tests matters: unsigned values also count as integers, so they
        // are taken first to keep those above the int64_t range intact.
        if (value.is_string()) {
            out = value.get<std::string>();
        } else if (value.is_boolean()) {
            out = value.get<bool>() ? "true" : "false";
        } else if (value.is_number_unsigned()) {
            out = std::to_string(value.get<std::uint64_t>());
        } else if (value.is_number_integer()) {
            out = std::to_string(value.get<std::int64_t>());
        } else if (value.is_number_float()) {
            // to_chars writes the shortest text that reads back as the same double, so 0.5 gives
            // "0.5" and 2.0 gives "2"; 64 characters are ample for that.
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
            // to_chars adds no terminating zero, so the length comes from result.ptr.
            out.assign(buffer, result.ptr);
        } else {
            return false;
        }
        return true;
    }

    // Reads two layouts into the same model: an object such as {"speed": "3"}, whose values must
    // be strings, and an array such as [{"name": "speed", "value": 3}], whose numbers and bools
    // are turned into text. Both examples store "3" under "speed". Entries are added to out, so
    // keys already there are kept unless they are named again.
    bool PropertyValues(const Json& value, const std::string& path, Property& out)
    {
        if (value.is_object()) {
            for (const auto& [key, text] : value.items()) {
                if (!text.is_string()) {
                    return Fail(path + "." + key, "is not a string");
                }
                out.Set(key, text.get<std::string>());
            }
            return true;
        }
        if (!value.is_array()) {
            return Fail(path, "is neither an object nor an array");
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& entry = value[i];
            const std::string at = path + "[" + std::to_string(i) + "]";
            if (!entry.is_object()) {
                return Fail(at, "is not an object");
            }
            std::string name;
            if (!String(entry, "name", at, name, Need::Required)) {
                return false;
            }
            const Json* text = Member(entry, "value");
            if (text == nullptr) {
                return Fail(at + ".value", "is missing");
            }
            std::string converted;
            if (!ValueText(*text, converted)) {
                return Fail(at + ".value", "is not a string, number or bool");
            }
            // If a name occurs twice in the array, the later entry wins.
            out.Set(name, std::move(converted));
        }
        return true;
    }

    bool Properties(const Json& object, const std::string& path, Property& out)
    {
        const Json* value = Member(object, "properties");
        // An absent "properties" member is a success and leaves out empty or as it was.
        return value == nullptr || PropertyValues(*value, path + ".properties", out);
    }

    // The list itself is required, but an empty array is accepted and gives a map without layers.
    bool Layers(const Json& root, TiledBase& map)
    {
        const Json* list = Member(root, "layers");
        if (list == nullptr) {
            return Fail("map.layers", "is missing");
        }
        if (!list->is_array()) {
            return Fail("map.layers", "is not an array");
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto layer = std::make_shared<Layer>();
            if (!LayerObject((*list)[i], "layers[" + std::to_string(i) + "]", *layer)) {
                return false;
            }
            // A layer joins the map only after it has been read completely, so a faulty one is
            // never added, though those before it stay.
            map.layers.push_back(std::move(layer));
        }
        return true;
    }

    bool LayerObject(const Json& object, const std::string& path, Layer& layer)
    {
        if (!object.is_object()) {
            return Fail(path, "is not an object");
        }
        // The type is read ahead of the other members because it decides which of them are
        // required.
        if (!String(object, "type", path, layer.type, Need::Optional)) {
            return false;
        }
        // An absent or empty type counts as a tile layer, so such a layer must have a size and
        // data. For other types, such as object layers, they are optional.
        const bool tiles = layer.type.empty() || layer.type == "tilelayer";
        const Need tileNeed = tiles ? Need::Required : Need::Optional;
        if (!(String(object, "name", path, layer.name, Need::Required)
                && Int(object, "width", path, layer.width, tileNeed, Range::NonNegative)
                && Int(object, "height", path, layer.height, tileNeed, Range::NonNegative)
                && Bool(object, "visible", path, layer.visible) && Float(object, "opacity", path, layer.opacity)
                && Int(object, "x", path, layer.x, Need::Optional, Range::Any)
                && Int(object, "y", path, layer.y, Need::Optional, Range::Any)
                && Properties(object, path, layer.properties))) {
            return false;
        }
        const Json* data = Member(object, "data");
        // For a layer that needs no tiles this succeeds and leaves layer.data empty.
        if (data == nullptr) {
            return Missing("data", path, tileNeed);
        }
        if (!data->is_array()) {
            return Fail(path + ".data", "is not an array of tile numbers");
        }
        // Widened before multiplying, since two large ints can exceed 32 bits: 65536 x 65536 is
        // 4294967296. A 10 x 5 layer needs at least 50 numbers; extra ones are accepted and kept.
        const auto cells = static_cast<std::int64_t>(layer.width) * layer.height;
        if (static_cast<std::int64_t>(data->size()) < cells) {
            return Fail(path + ".data",
                "has " + std::to_string(data->size())
                    + " tile numbers, fewer than width x height = " + std::to_string(cells));
        }
        layer.data.reserve(data->size());
        for (std::size_t i = 0; i < data->size(); ++i) {
            int number = 0;
            // A number above 2147483647, such as 2147483649, does not fit the int cells and fails
            // the whole map.
            if (!ToInt((*data)[i], number)) {
                return Fail(path + ".data[" + std::to_string(i) + "]",
                    "is not a tile number within 32 bits (flipped tiles are not supported)");
            }
            layer.data.push_back(number);
        }
        return true;
    }

    // As with the layers, the list must be there but may be empty; FindTileset then finds no owner
    // for any tile number.
    bool Tilesets(const Json& root, TiledBase& map)
    {
        const Json* list = Member(root, "tilesets");
        if (list == nullptr) {
            return Fail("map.tilesets", "is missing");
        }
        if (!list->is_array()) {
            return Fail("map.tilesets", "is not an array");
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto tileset = std::make_shared<Tileset>();
            if (!TilesetObject((*list)[i], "tilesets[" + std::to_string(i) + "]", *tileset)) {
                return false;
            }
            map.tilesets.push_back(std::move(tileset));
        }
        return true;
    }

    bool TilesetObject(const Json& object, const std::string& path, Tileset& tileset)
    {
        if (!object.is_object()) {
            return Fail(path, "is not an object");
        }
        // Checked before the name is required, so that an external reference gets its own message
        // instead of a missing name.
        if (!object.contains("name") && object.contains("source")) {
            return Fail(path, "refers to an external tileset file; only tilesets embedded in the map are read");
        }
        if (!(String(object, "name", path, tileset.name, Need::Required)
                // Numbers start at 1 (0 is the empty cell); a smaller first
                // number would make local ids overflow.
                && Int(object, "firstgid", path, tileset.firstgid, Need::Required, Range::Positive)
                && Int(object, "margin", path, tileset.margin, Need::Optional, Range::NonNegative)
                && Int(object, "spacing", path, tileset.spacing, Need::Optional, Range::NonNegative)
                && Int(object, "tilewidth", path, tileset.tilewidth, Need::Optional, Range::NonNegative)
                && Int(object, "tileheight", path, tileset.tileheight, Need::Optional, Range::NonNegative)
                && String(object, "image", path, tileset.image, Need::Optional)
                && Int(object, "imagewidth", path, tileset.imagewidth, Need::Optional, Range::NonNegative)
                && Int(object, "imageheight", path, tileset.imageheight, Need::Optional, Range::NonNegative)
                && Properties(object, path, *tileset.properties))) {
            return false;
        }
        if (const Json* perTile = Member(object, "tileproperties")) {
            if (!perTile->is_object()) {
                return Fail(path + ".tileproperties", "is not an object");
            }
            for (const auto& [id, values] : perTile->items()) {
                // The member name is the tile's id as text and is used as the key unchanged;
                // operator[] supplies the entry that PropertyValues fills.
                if (!PropertyValues(values, path + ".tileproperties." + id, (*tileset.tileproperties)[id])) {
                    return false;
                }
            }
        }
        // Newer editors write tile properties inside "tiles"; the older
        // object form of "tiles" carries only images, which are not read.
        if (const Json* tiles = Member(object, "tiles"); tiles != nullptr && tiles->is_array()) {
            for (std::size_t i = 0; i < tiles->size(); ++i) {
                const Json& tile = (*tiles)[i];
                const std::string at = path + ".tiles[" + std::to_string(i) + "]";
                if (!tile.is_object()) {
                    return Fail(at, "is not an object");
                }
                int id = 0;
                if (!Int(tile, "id", at, id, Need::Required, Range::NonNegative)) {
                    return false;
                }
                if (const Json* values = Member(tile, "properties")) {
                    // The numeric id is turned into text so that both layouts share one kind of
                    // key: id 5 here and the member "5" in "tileproperties" reach the same entry,
                    // where values read here replace those of the same name.
                    if (!PropertyValues(*values, at + ".properties", (*tileset.tileproperties)[std::to_string(id)])) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
};

} // namespace

// Returns false after logging one error line. The target is filled in place, so after a fault
// found by Reader it holds whatever was read up to that point and should not be used as a map.
bool TiledBase::_Read(TiledBase& target, std::string_view text)
{
    // The last argument turns off exceptions: a syntax error gives a discarded value, which is
    // tested next.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        TiledLog::Write(TiledLog::Level::Error, "Tiled map is not valid JSON");
        return false;
    }
    Reader reader;
    if (!reader.Map(root, target)) {
        TiledLog::Write(TiledLog::Level::Error, "Tiled map " + reader.error);
        return false;
    }
    return true;
}

// Finds the tileset with the highest firstgid that is not above the tile number. With first
// numbers 1 and 101, tile 100 belongs to the first and tile 101 to the second. The order of the
// list does not matter. No upper end is checked, so a number beyond the last tileset's tiles is
// still given to that tileset.
Tileset* TiledBase::FindTileset(int serialTileId)
{
    if (const auto cached = tilesetIdMap.find(serialTileId); cached != tilesetIdMap.end()) {
        return cached->second;
    }
    Tileset* owner = nullptr;
    for (const auto& tileset : tilesets) {
        if (tileset && tileset->firstgid <= serialTileId && (owner == nullptr || tileset->firstgid > owner->firstgid)) {
            owner = tileset.get();
        }
    }
    // Reached for 0, the empty cell, and for negative numbers, since the reader accepts only
    // positive first numbers. The miss is not cached, so each such call searches and logs again.
    if (owner == nullptr) {
        TiledLog::Write(TiledLog::Level::Assert,
            Core::StringFormat::Format("SerialTileId[{0}]に該当のTilesetが見つかりませんでした", serialTileId));
        return nullptr;
    }
    // The cache holds plain pointers while the tilesets list holds the owners, so the list must
    // not change once lookups have begun.
    tilesetIdMap.emplace(serialTileId, owner);
    return owner;
}

// The middle in whole cells, not pixels: integer division drops the half, so a 5 x 4 map gives (2,
// 2, 0).
glm::vec3 TiledBase::Center()
{
    // A zero vector stands for "not computed yet"; once center is set to something else, later
    // changes of width or height have no effect on it.
    if (center == glm::vec3(0.0f)) {
        center = glm::vec3(static_cast<float>(width / 2), static_cast<float>(height / 2), 0.0f);
    }
    return center;
}

} // namespace Client::Framework::Tiled
