#include "shell/host_driver.h"

namespace globequiz {

void HostDriver::launch() {
    engine_.launch();
    last_shown_ = engine_.shown();
    if (on_shown)
        on_shown(ticks_, last_shown_);
}

int HostDriver::tick() {
    ++ticks_;
    engine_.advance_time(kTickMillis);
    const int shown = engine_.display_tick();
    if (shown != last_shown_) {
        last_shown_ = shown;
        if (on_shown)
            on_shown(ticks_, shown);
    }
    return shown;
}

void HostDriver::run_ticks(int count) {
    for (int i = 0; i < count; ++i)
        tick();
}

bool HostDriver::run_until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        tick();
        if (done())
            return true;
    }
    return false;
}

}  // namespace globequiz
