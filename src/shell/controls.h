#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace globequiz {

// The touch handlers attached to the named controls of the screen on show. A touch on a
// control without a handler does nothing.
class Controls {
  public:
    enum class Touch { tap, touch_down };
    using Handler = std::function<void()>;

    // Attaching the handler a control already holds changes nothing; a control holds at
    // most one handler for each kind of touch.
    void attach(std::string_view control, Handler handler, Touch touch = Touch::tap);
    void detach(std::string_view control, Touch touch = Touch::tap);
    bool attached(std::string_view control, Touch touch = Touch::tap) const;
    // Every control holding a handler for any kind of touch, by name, each once.
    std::vector<std::string> attached_controls() const;

    // Runs the handler for that touch, if one is attached. Returns whether one ran.
    bool deliver(std::string_view control, Touch touch);

    // A dialog over the screen: set_aside() moves every handler out of reach, so that only
    // those attached afterwards take touches; bring_back() drops those and returns the ones
    // set aside, as they were. Once at a time: a second set_aside() before bring_back() is a
    // programming mistake.
    void set_aside();
    void bring_back();

  private:
    using Handlers = std::map<std::pair<std::string, Touch>, Handler, std::less<>>;
    Handlers handlers_;
    Handlers set_aside_;
    bool aside_ = false;
};

}  // namespace globequiz
