#include "shell/screen_sequence.h"

#include <cassert>
#include <utility>

namespace globequiz {

namespace {
[[maybe_unused]] constexpr bool in_range(int position) {
    return position >= ScreenSequence::kFirstPosition && position <= ScreenSequence::kLastPosition;
}
}  // namespace

void ScreenSequence::set_script(int position, Script script) {
    assert(in_range(position) && "screen position out of range");
    assert(!scripts_[position] && "a position carries at most one script");
    scripts_[position] = std::move(script);
}

void ScreenSequence::enter(int position, Mode mode) {
    assert(in_range(position) && "jump target out of range");
    mode_ = mode;
    current_ = position;
    if (const Script& script = scripts_[position])
        script();
}

void ScreenSequence::play_from(int position) {
    enter(position, Mode::playing);
}
void ScreenSequence::stop_at(int position) {
    enter(position, Mode::stopped);
}
void ScreenSequence::stop() {
    mode_ = Mode::stopped;
}
void ScreenSequence::resume() {
    mode_ = Mode::playing;
}
void ScreenSequence::start(int position) {
    enter(position, Mode::playing);
}

int ScreenSequence::tick() {
    if (mode_ == Mode::playing) {
        // The last position has nowhere to advance to; the game never plays into it.
        assert(current_ < kLastPosition && "the sequence played past its last position");
        if (current_ < kLastPosition)
            enter(current_ + 1, Mode::playing);
    }
    return current_;
}

}  // namespace globequiz
