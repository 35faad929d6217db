#pragma once

namespace globequiz {

// The host's way to end the app at once (the close-app confirmation calls it).
class ApplicationExit {
  public:
    virtual ~ApplicationExit() = default;
    virtual void exit_application() = 0;
};

}  // namespace globequiz
