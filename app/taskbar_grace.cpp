#include "app/taskbar_grace.h"

namespace velmado::app {

bool TaskbarGrace::Expired(bool taskbarPresent, Clock::time_point now) {
    if (taskbarPresent) {
        missingSince_.reset();
        return false;
    }
    if (!missingSince_) {
        missingSince_ = now;
    }
    return now - *missingSince_ >= kGrace;
}

} // namespace velmado::app
