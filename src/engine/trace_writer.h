#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "shell/host_interface.h"

namespace globequiz {

// The JSON Lines trace every host writes of what the engine did, one event a line: "shown"
// (the position on show changed), "overlay" (a dialog opened over the screen, or closed),
// "question", "assess", "gameover" and "store" (a records
// write). Each event carries the display tick it happened at; texts that are not valid
// UTF-8 show U+FFFD where their bad bytes were. Seeded runs give the same bytes.
class TraceWriter {
  public:
    // Writes nothing when `out` is null. `flush_each_line` for a trace read while the game
    // runs (a window's, a browser's).
    explicit TraceWriter(std::ostream* out, bool flush_each_line = false)
        : out_(out), flush_(flush_each_line) {}

    bool on() const { return out_ != nullptr; }

    void shown(std::int64_t tick, int position);
    void overlay(std::int64_t tick, Overlay overlay);
    void question(int game, const QuestionEvent& question, std::int64_t tick);
    void assessed(int game, const AssessmentEvent& assessment, std::int64_t tick);
    void game_over(int game, const GameOverEvent& summary, std::int64_t tick);
    // The review screen is on show, listing these entries.
    void review(int game, const std::vector<ReviewEntry>& entries, std::int64_t tick);
    void stored(std::string_view key, std::string_view bytes);

  private:
    std::ostream* out_;
    bool flush_;
};

}  // namespace globequiz
