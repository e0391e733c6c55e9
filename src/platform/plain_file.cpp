/*
 * Tells regular files from everything else, and reads them up to a limit without getting stuck on
 * a pipe.
 */
#include "platform/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace bw::platform {

bool IsPlainFileOrNothing(const std::string& path) {
    struct stat status {};
    // `ENOTDIR` means that a parent in the path is no folder, so nothing can be there. Other
    // failures, such as a forbidden folder, leave it unknown and give false.
    if (stat(path.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(status.st_mode);
}

std::optional<std::string> ReadPlainFile(const std::string& path, size_t maxBytes, bool* notPlain) {
    // Opened without waiting, then looked at: a pipe put there in between is refused all the same.
    const int handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> bytes;
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (notPlain) *notPlain = true;
    } else {
        std::string read(maxBytes + 1, '\0');
        size_t got = 0;
        // One read may bring fewer bytes than asked for, so it goes on until the end or a full
        // buffer.
        while (got < read.size()) {
            const ssize_t n = ::read(handle, read.data() + got, read.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        read.resize(got);
        bytes = std::move(read);
    }
    close(handle);
    return bytes;
}

}  // namespace bw::platform
