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
    /// As a person who changes a save by hand: the checksum beside the file goes too, as docs/saves.md asks.
    void Write(const std::string& file, const std::string& text) const;
    /// As damage on the device: the bytes change and the checksum beside them stays.
    void Spoil(const std::string& file, const std::string& bytes) const;
    /// Empty when there is no such file.
    std::string Read(const std::string& file) const;

private:
    std::filesystem::path path;
};

}  // namespace zarv
