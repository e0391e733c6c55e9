/*
 * Makes a uniquely named folder under the system's temporary one, reads and writes whole files in
 * it by name, and removes it with all its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace bw {

/// A new empty folder that goes with this object.
class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "brimwold-XXXXXX") {
        // mkdtemp replaces the six X's in place, so path_ holds the real name only after this
        // call.
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    }
    ~TempFolder() {
        // Taking the error code keeps remove_all from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    /// Empty when there is no such file.
    std::string Read(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(*this / name, std::ios::binary).rdbuf();
        return bytes.str();
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(*this / name, std::ios::binary) << bytes;
    }

private:
    std::string path_;
};

}  // namespace bw
