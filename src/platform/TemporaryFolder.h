/*
 * Makes a uniquely named folder on construction and deletes it on destruction, so the files in it
 * last only as long as the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace platform {

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() : path_((std::filesystem::temp_directory_path() / "tessarind-XXXXXX").string())
    {
        // `mkdtemp` fills in the six X's in place, so `path_` holds the real name only from here
        // on.
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("cannot make " + path_);
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would delete the folder under the original.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(*this / name, std::ios::binary) << bytes;
    }

private:
    std::string path_;
};

} // namespace platform
