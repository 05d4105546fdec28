#pragma once

#include <filesystem>
#include <string>

namespace zarv {

/// An empty folder that is removed with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    void Write(const std::string& file, const std::string& text) const;
    /// Empty when there is no such file.
    std::string Read(const std::string& file) const;

private:
    std::filesystem::path path;
};

}  // namespace zarv
