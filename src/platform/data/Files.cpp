/*
 * Reads, replaces, moves and removes files, and finds the program's own folders. Failures come
 * back as false or none, or are passed over, rather than thrown as file system errors. A
 * replacement is written in full under a temporary name, brought to the disk and only then renamed
 * over the old file.
 */
#include "platform/data/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/data/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    Descriptor(const std::string& path, int flags, mode_t mode = 0)
        : fd_(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    operator int() const { return fd_; }

private:
    int fd_;
};

bool writeAndSync(const std::string& path, std::string_view bytes, mode_t mode) {
    // Clears what an interrupted write may have left. The file is then always created anew, which
    // matters because the mode has an effect only on creation.
    unlink(path.c_str());
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (file < 0) return false;
    while (!bytes.empty()) {
        // One call may write only a part, so the loop goes on with the rest; a call interrupted by
        // a signal is repeated.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    // The contents must be on the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    return fsync(file) == 0;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (file < 0) return std::nullopt;
    std::string bytes;
    char chunk[1 << 16];
    // Ends at a count of 0, the end of the file. An empty file therefore gives an empty string,
    // not none.
    while (const ssize_t count = read(file, chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk, count);
    }
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes, FileAccess access) {
    std::error_code ignored;
    // Made absolute so that a bare file name has a parent folder too, which is opened below.
    const fs::path folder = fs::absolute(path, ignored).parent_path();
    fs::create_directories(folder, ignored);
    // In the same folder, hence normally on the same file system, where a rename replaces the old
    // file in one step.
    const std::string temporary = path + ".new";
    if (!writeAndSync(temporary, bytes, access == FileAccess::OwnerOnly ? 0600 : 0644) ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    // Brings the rename itself to the disk. The new file is already in place, so a failure here
    // does not count.
    fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY));
    return true;
}

bool fileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool moveFile(const std::string& from, const std::string& to) {
    std::error_code ignored;
    fs::create_directories(fs::path(to).parent_path(), ignored);
    // An existing file at the target is replaced. A rename cannot cross file systems, and then
    // gives false.
    return rename(from.c_str(), to.c_str()) == 0;
}

void removeFile(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void setFileAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // For "a.json" the names tried are "a.json.damaged", "a.json.damaged-2", "a.json.damaged-3"
    // and so on.
    for (int n = 2; fileExists(aside); ++n) aside = fmt::format("{}.damaged-{}", path, n);
    if (rename(path.c_str(), aside.c_str()) == 0) Log::warning("{} is damaged; it is kept as {}", path, aside);
}

std::string programFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::optional<std::string> findAssetFolder() {
    for (const char* place : {"/assets", "/../share/zephrun"}) {
        // A program in /usr/bin finds /usr/bin/../share/zephrun, that is /usr/share/zephrun,
        // unless an "assets" folder stands beside it.
        if (std::string folder = programFolder() + place; fileExists(folder)) return folder;
    }
    return std::nullopt;
}

}  // namespace platform
