#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "shell/host_interface.h"

namespace globequiz {

class TimerHub;

// A repeating one-period timer with a repeat count, the platform timer the game clocks sit
// on. A stop pauses the period under way and the next start resumes it, so the part of a
// period that had passed before the stop is charged: stopping and starting again cannot
// postpone a tick. Only a reset, or a tick, begins a full period.
class CountdownTimer {
  public:
    using Handler = std::function<void()>;

    // Begins ticking, with the part of the period left at the last stop (a full period
    // after a reset or a tick); starting a running timer changes nothing.
    void start();
    // No further ticks until the next start; keeps the count of ticks made and the part of
    // the period left.
    void stop();
    // Stops, sets the count of ticks made to 0 and the next start to a full period.
    void reset();

    bool running() const { return running_; }
    int ticks_made() const { return ticks_made_; }
    int repeat_count() const { return repeat_count_; }
    Millis period() const { return period_; }
    // The host time of the next tick, while running.
    Millis due() const { return due_; }

    // Only a TimerHub makes timers (see TimerHub::create).
    class Key {
        friend class TimerHub;
        Key() = default;
    };
    CountdownTimer(Key, TimerHub& hub, Millis period, int repeat_count, Handler handler);

  private:
    friend class TimerHub;

    TimerHub* hub_;
    Millis period_;
    int repeat_count_;
    Handler handler_;
    bool running_ = false;
    int ticks_made_ = 0;
    Millis due_ = 0;
    std::optional<Millis> left_at_stop_;  // part of the period left at the last stop
    std::uint64_t started_serial_ = 0;  // orders timers that fall due at the same moment
};

// Owns the timers and delivers their ticks as host time passes, one at a time, in time
// order. Ticks due at the same millisecond go in the order their timers were started.
class TimerHub {
  public:
    TimerHub() = default;
    TimerHub(const TimerHub&) = delete;
    TimerHub& operator=(const TimerHub&) = delete;

    // Creates a timer that is not started. The reference stays valid for the hub's life.
    CountdownTimer& create(Millis period, int repeat_count, CountdownTimer::Handler handler);

    // Moves host time forward by `elapsed` (>= 0), running every tick that falls due on
    // the way, each handler to its end before the next; a handler may start or stop timers.
    void advance(Millis elapsed);

    Millis now() const { return now_; }
    // The host time of the next tick of any running timer; empty when none runs.
    std::optional<Millis> next_tick_at() const;

  private:
    friend class CountdownTimer;
    CountdownTimer* next_due(Millis limit);

    std::vector<std::unique_ptr<CountdownTimer>> timers_;
    Millis now_ = 0;
    std::uint64_t start_serial_ = 0;
};

}  // namespace globequiz
