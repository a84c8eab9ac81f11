#include "core/runtime/OutputFile.h"

#include "core/runtime/SystemCall.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace natcomp {

namespace {

constexpr const char* kNotAFile = "不是普通文件或字符设备";
constexpr const char* kLinkLeadsNowhere = "符号链接所指的文件不存在";

// How much of the target's name the temporary file's name repeats, so that
// it stays within the length a name may have.
constexpr std::size_t kNamePart = 100;

std::string systemReason(int error) { return std::error_code(error, std::generic_category()).message(); }

// Six hexadecimal digits that differ from call to call.
std::string randomSuffix()
{
    std::random_device device;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06x", std::uniform_int_distribution<unsigned>(0, 0xFFFFFF)(device));
    return digits;
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path))
{
    if (path_.empty()) {
        fail(ENOENT);
        return;
    }
    struct stat status {};
    if (::stat(path_.c_str(), &status) != 0) {
        const int error = errno;
        struct stat link {};
        if (error != ENOENT)
            fail(error);
        else if (::lstat(path_.c_str(), &link) == 0)
            reason_ = kLinkLeadsNowhere;
        else
            openTemporaryBeside(path_, 0, false);
        return;
    }
    if (S_ISREG(status.st_mode)) {
        // Beside the file itself, so that a link to it stays a link.
        char* resolved = ::realpath(path_.c_str(), nullptr);
        if (!resolved) {
            fail(errno);
            return;
        }
        const std::string file = resolved;
        std::free(resolved);
        openTemporaryBeside(file, status.st_mode & 07777, true);
        return;
    }
    if (!S_ISCHR(status.st_mode)) {
        reason_ = kNotAFile;
        return;
    }
    // O_NONBLOCK: should a named pipe have taken the device's place since it
    // was looked at, the open does not wait for a reader; it is refused below.
    const int descriptor =
        unlessInterrupted([&] { return ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK); });
    if (descriptor < 0) {
        fail(errno);
        return;
    }
    descriptor_ = descriptor;
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISCHR(opened.st_mode)) {
        closeDescriptor();
        reason_ = kNotAFile;
        return;
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags == -1 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == -1)
        fail(errno);
}

OutputFile::~OutputFile()
{
    closeDescriptor();
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

void OutputFile::openTemporaryBeside(const std::string& target, unsigned mode, bool keepMode)
{
    target_ = target;
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = target.substr(folder.size(), kNamePart);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = folder + "." + name + "." + randomSuffix() + ".tmp";
        // Made here and now, never an existing file or a link's target; the
        // mode a new file gets, as the umask allows.
        const int descriptor = unlessInterrupted(
            [&] { return ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666); });
        if (descriptor >= 0) {
            descriptor_ = descriptor;
            temporary_ = candidate;
            if (keepMode)
                ::fchmod(descriptor, static_cast<mode_t>(mode));  // the older file's mode, where it can be given
            return;
        }
        if (errno != EEXIST) {
            fail(errno);
            return;
        }
    }
    fail(EEXIST);
}

bool OutputFile::write(std::string_view bytes)
{
    if (!isOpen())
        return false;
    while (!bytes.empty()) {
        const ssize_t written = unlessInterrupted([&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
        if (written < 0)
            return fail(errno);
        if (written == 0)
            return fail(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool OutputFile::commit()
{
    if (!isOpen())
        return false;
    // A file system may tell of a full disk only when the data reach it.
    if (!temporary_.empty() && unlessInterrupted([&] { return ::fsync(descriptor_); }) != 0)
        return fail(errno);
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0)
        return fail(errno);
    if (!temporary_.empty()) {
        if (::rename(temporary_.c_str(), target_.c_str()) != 0)
            return fail(errno);
        temporary_.clear();
    }
    return true;
}

bool OutputFile::fail(int error)
{
    reason_ = systemReason(error);
    closeDescriptor();
    return false;
}

void OutputFile::closeDescriptor()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
}

}  // namespace natcomp
