#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>

namespace bw::platform {

/// A file of lines, by default "brimwold.log". When it is full it replaces "brimwold.old.log" and starts
/// afresh, so the two never take more than twice the limit. Where it cannot be written, lines are dropped.
class LogFile {
public:
    static constexpr size_t kDefaultLimit = 512 * 1024;

    explicit LogFile(const std::string& folder, size_t limitBytes = kDefaultLimit,
                     const std::string& name = "brimwold", const std::string& extension = "log");

    /// The line is with the operating system when this returns, so a crash does not lose it.
    void Write(std::string_view line);

private:
    std::string path_;
    std::string oldPath_;
    size_t limit_;
    size_t size_ = 0;
    std::ofstream file_;
};

}  // namespace bw::platform
