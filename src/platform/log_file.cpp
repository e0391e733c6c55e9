#include "platform/log_file.h"

#include <cstdio>

#include "platform/plain_file.h"

namespace bw::platform {

LogFile::LogFile(const std::string& folder, size_t limitBytes, const std::string& name,
                 const std::string& extension)
    : path_(folder + "/" + name + "." + extension),
      oldPath_(folder + "/" + name + ".old." + extension),
      limit_(limitBytes) {
    // A pipe in its place would hold the game up at the first line, so only a file is written to.
    if (folder.empty() || !IsPlainFileOrNothing(path_)) return;
    file_.open(path_, std::ios::app | std::ios::ate);
    if (file_) size_ = static_cast<size_t>(file_.tellp());
}

void LogFile::Write(std::string_view line) {
    if (!file_.is_open()) return;
    line = line.substr(0, limit_ - 1);
    if (size_ + line.size() + 1 > limit_) {
        file_.close();
        std::rename(path_.c_str(), oldPath_.c_str());
        if (!IsPlainFileOrNothing(path_)) return;
        file_.open(path_, std::ios::trunc);
        size_ = 0;
    }
    file_.clear();  // A disk that was full may have room again.
    file_ << line << std::endl;
    size_ += line.size() + 1;
}

}  // namespace bw::platform
