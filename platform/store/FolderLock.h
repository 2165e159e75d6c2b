#pragma once
// One running copy per save folder: an advisory lock on a file in the folder, held while this
// object lives. The system drops it when the process ends, so a crash never leaves it behind.
#include <memory>
#include <string>

class FolderLock {
public:
    struct Result {
        std::unique_ptr<FolderLock> lock;  // empty when the folder could not be locked
        bool heldElsewhere = false;        // another process holds it
        std::string error;                 // why it could not be locked otherwise
        bool cannotWrite = false;          // the folder or its lock file may not be written
    };
    static Result Take(const std::string& folder);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* fileName = "dustmere.lock";

private:
    explicit FolderLock(int fd) : fd(fd) {}
    int fd;
};
