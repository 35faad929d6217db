#pragma once

#include "shell/calendar_date.h"

namespace globequiz {

// Where the engine learns today's date. A host lends one; tests and the headless player
// lend a fixed date, so that nothing the engine does depends on when it runs.
class Calendar {
  public:
    virtual ~Calendar() = default;
    virtual CalendarDate today() const = 0;
};

// The device's local date, read from the system clock at each call.
class SystemCalendar final : public Calendar {
  public:
    CalendarDate today() const override;
};

// Always the same date.
class FixedCalendar final : public Calendar {
  public:
    explicit FixedCalendar(CalendarDate date) : date_(date) {}
    CalendarDate today() const override { return date_; }
    void set(CalendarDate date) { date_ = date; }

  private:
    CalendarDate date_;
};

}  // namespace globequiz
