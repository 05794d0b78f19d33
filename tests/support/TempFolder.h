#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace TestSupport {

/// A fresh folder under the system's temporary folder, removed with its
/// contents when the object goes.
class TempFolder final {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cuberun-test-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            folder = made;
        }
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

} // namespace TestSupport
