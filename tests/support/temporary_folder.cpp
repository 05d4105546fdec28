/*
 * Makes a uniquely named directory under the system's temporary path and deletes it recursively on
 * destruction. Write stores its text through Spoil, then drops the matching .sum file.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace zarv {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zarvelune-XXXXXX";
    // mkdtemp replaces the six X characters in place, so pattern holds the real name only after
    // this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::string& file, const std::string& text) const {
    Spoil(file, text);
    std::filesystem::remove(path / (file + ".sum"));
}

void TemporaryFolder::Spoil(const std::string& file, const std::string& bytes) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << bytes;
}

std::string TemporaryFolder::Read(const std::string& file) const {
    std::ifstream stream(path / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace zarv
