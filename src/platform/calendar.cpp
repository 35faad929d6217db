#include "platform/calendar.h"

#include <ctime>

namespace globequiz {

CalendarDate SystemCalendar::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace globequiz
