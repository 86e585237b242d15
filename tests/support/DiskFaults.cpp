/*
 * Makes the system refuse writes by saving a setting, changing it and restoring it on destruction.
 * The size limit holds for the process but the capability for one thread, so a ReadOnly has to end
 * on the thread that made it.
 */
#include "support/DiskFaults.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

namespace {

__user_cap_header_struct CapabilityHeader() {
    return {.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
}

} // namespace

// By default this signal would end the process; ignored, it lets the write fail with an error.
FullDisk::FullDisk(uintmax_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    // The hard limit stays, since lowering it could not be undone without privilege.
    const rlimit full{static_cast<rlim_t>(bytes), _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
}

ReadOnly::ReadOnly(std::filesystem::path path)
    : _path(std::move(path)), _perms(std::filesystem::status(_path).permissions()) {
    using std::filesystem::perms;
    std::filesystem::permissions(_path, _perms & ~(perms::owner_write | perms::group_write | perms::others_write));
    // Root passes every permission check by its capability to override them, which the thread puts down here.
    __user_cap_header_struct header = CapabilityHeader();
    syscall(SYS_capget, &header, _capabilities);
    __user_cap_data_struct bound[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(_capabilities), std::end(_capabilities), bound);
    // Clears the effective bit alone. The permitted one stays, which lets the destructor raise it
    // again.
    bound[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, bound);
}

ReadOnly::~ReadOnly() {
    __user_cap_header_struct header = CapabilityHeader();
    syscall(SYS_capset, &header, _capabilities);
    std::filesystem::permissions(_path, _perms);
}
