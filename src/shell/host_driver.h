#pragma once

#include <cstdint>
#include <functional>

#include "shell/engine.h"

namespace globequiz {

// Drives an engine the way a host does, on virtual time: each display tick first lets
// kTickMillis of time pass (delivering due clock ticks), then ticks the screen sequence.
// Tests, the headless game and benchmarks all play through this one driver.
class HostDriver {
  public:
    explicit HostDriver(Engine& engine) : engine_(engine) {}

    // Launches the engine; position 1 is shown before the first tick.
    void launch();
    // One display tick; returns the position shown.
    int tick();
    void run_ticks(int count);
    // Ticks until `done` holds after a tick, at most `limit` ticks. Returns whether it held.
    bool run_until(const std::function<bool()>& done, int limit);

    // Display ticks run since launch: during a tick, that tick's number (the first is 1).
    std::int64_t ticks() const { return ticks_; }
    Engine& engine() { return engine_; }

    // Called with the tick number and position whenever the position shown at the end of
    // a tick differs from the one shown before.
    std::function<void(std::int64_t tick, int position)> on_shown;

  private:
    Engine& engine_;
    std::int64_t ticks_ = 0;
    int last_shown_ = 0;
};

}  // namespace globequiz
