#pragma once

#include <sys/types.h>
#include <unistd.h>

// While it lives, the process acts as the unprivileged user "nobody" for file access, so that
// permission tests mean something when the suite runs as root. Does nothing for other users.
class ActAsNobody {
public:
    static constexpr uid_t Nobody = 65534;
    ActAsNobody()
    {
        if (geteuid() == 0)
            active_ = setegid(Nobody) == 0 && seteuid(Nobody) == 0;
    }
    ~ActAsNobody()
    {
        if (active_) {
            [[maybe_unused]] const int u = seteuid(0);
            [[maybe_unused]] const int g = setegid(0);
        }
    }
    ActAsNobody(const ActAsNobody&) = delete;
    ActAsNobody& operator=(const ActAsNobody&) = delete;

    // Whether permissions now hold for this process.
    static bool permissionsHold() { return geteuid() != 0; }

private:
    bool active_ = false;
};
