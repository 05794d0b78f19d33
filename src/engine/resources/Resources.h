#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"

namespace Engine {

/// The packaged resources: files under one root folder, named by paths
/// relative to it and without extension ("Texts/Tiled/Stage/stage1").
///
/// Every load reads the file again; keeping what was loaded is the caller's
/// business. A missing or unreadable asset gives null (or an empty list) and
/// never throws; the caller decides what to log. A path that is absolute or
/// climbs out of the root with ".." is refused with a warning, so a path that
/// comes from data can never read a file outside the packaged resources.
class Resources final {
public:
    /// The root folder; by default the build's resource folder.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    /// The file of `path` with one of `extensions` (tried in order; an empty
    /// one means the path as it is), or nothing when no such regular file
    /// exists or the path is refused.
    static std::optional<std::filesystem::path> Find(
        std::string_view path, const std::vector<std::string_view>& extensions);

    /// A text asset from "path.json", "path.txt", "path.bytes", "path.csv" or
    /// "path", the first that exists.
    static std::shared_ptr<TextAsset> LoadText(std::string_view path);

    /// Registers the object template of `path`, replacing an earlier one of
    /// that path. Templates are never freed: a replaced one stays valid for
    /// whoever still holds it, so pooled copies keep a stable identity.
    static const Template* RegisterTemplate(const std::string& path, Template::Builder builder);
    /// The template of `path`, registered from `builder` unless one already
    /// is: layouts call this each time they are built, and the first call
    /// wins.
    static const Template* EnsureTemplate(const std::string& path, Template::Builder builder);
    /// The template registered under `path`, or null.
    static const Template* LoadTemplate(std::string_view path);

    /// "path.png" decoded to RGBA, or null.
    static std::shared_ptr<Texture> LoadTexture(std::string_view path);

    /// The sprites of the sheet "path.png", cut by its atlas "path.json":
    ///
    ///     {"pixelsPerUnit": 100,
    ///      "sprites": [{"name": "cube", "x": 0, "y": 0, "w": 64, "h": 64,
    ///                   "pivotX": 0.5, "pivotY": 0.5}]}
    ///
    /// x and y are the top-left corner in pixels, the pivot a fraction of the
    /// sprite (default 0.5, 0.5; y up), pixelsPerUnit defaults to 100.
    /// Without an atlas the whole image is one sprite named after the file.
    /// Atlas entries that do not fit the image are skipped with a warning; a
    /// missing image or an atlas that is not valid JSON gives an empty list.
    static std::vector<std::shared_ptr<Sprite>> LoadSprites(std::string_view path);

    /// The bytes of "path.wav" or "path.ogg" (in that order), or null.
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);

    /// Reads a whole regular file; nothing when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file);
    /// Decodes PNG (or any image stb_image reads) bytes to an RGBA texture.
    static std::shared_ptr<Texture> DecodeImage(const std::vector<std::uint8_t>& bytes);
};

} // namespace Engine
