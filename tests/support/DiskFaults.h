// Ways for the disk to let the game down, each for as long as its object lives.
#pragma once

#include <linux/capability.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>

/// No file of this process can grow past `bytes`, as on a disk that has filled up; a write that crosses the limit is
/// cut short there.
class FullDisk {
public:
    explicit FullDisk(uintmax_t bytes = 0);
    ~FullDisk();

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    sighandler_t _handler;
    rlimit _limit{};
};

/// Takes the write permission from `path`, a file or a folder, and holds this thread to it even when it runs as root.
class ReadOnly {
public:
    explicit ReadOnly(std::filesystem::path path);
    ~ReadOnly();

    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

private:
    std::filesystem::path _path;
    std::filesystem::perms _perms;
    __user_cap_data_struct _capabilities[_LINUX_CAPABILITY_U32S_3]{};
};
