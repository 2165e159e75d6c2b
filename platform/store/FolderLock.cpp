/*
 * Locks a save folder through flock on a file inside it, without waiting, and reports a failure in
 * the Result.
 */
#include "platform/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

FolderLock::Result FolderLock::Take(const std::string& folder) {
    Result result;
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    // Close-on-exec matters: a started program inheriting this descriptor would keep the lock
    // after the game has ended.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.cannotWrite = errno == EACCES || errno == EPERM || errno == EROFS;
        result.error = std::strerror(errno);
        return result;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        result.heldElsewhere = errno == EWOULDBLOCK;
        result.error = std::strerror(errno);
        close(fd);
        return result;
    }
    result.lock.reset(new FolderLock(fd));
    return result;
}

FolderLock::~FolderLock() {
    // Closing releases the lock; the file itself stays in the folder.
    close(fd);
}
