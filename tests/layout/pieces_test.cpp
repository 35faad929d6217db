// The layout file and the engine agree on the pieces of every screen: over seeded sessions
// that walk every screen, each piece the engine writes and each control it attaches is
// placed by the layout of the screen it happens on, and each piece the layout leaves to the
// engine is written there (each control attached there).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "layout/layout.h"
#include "support/screen_walk.h"
#include "support/shipped_layout.h"

namespace globequiz::layout {
namespace {

const Layouts& shipped() {
    return testing::shipped_layouts();
}

// Whether the layout of a screen places the piece, or pieces nested in it (the engine hides
// "QuestionXX" to hide the question text drawn as "QuestionXX.questiontexx"). A piece drawn
// as another screen left it counts for that other screen.
bool placed_on(Screen screen, const std::string& name) {
    for (Screen s : kScreens) {
        for (const Piece& p : shipped().screen(s).pieces) {
            if (p.set_on.value_or(s) != screen)
                continue;
            if (p.name == name || p.name.rfind(name + ".", 0) == 0)
                return true;
        }
    }
    return false;
}

struct Seen {
    std::map<Screen, std::set<std::string>> written;   // by a step that began or ended there
    std::map<Screen, std::set<std::string>> attached;  // by a step that ended there
    std::set<Screen> visited;
};

class PiecesOverSeededSessions : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(PiecesOverSeededSessions, LayoutAndEngineNameTheSamePiecesOnEveryScreen) {
    testing::ScreenWalk walk(shipped(), GetParam());
    // The engine may show and hide a piece whose content the layout fixes, never set it.
    std::set<std::string> overridden;
    walk.on_step([&](const testing::WalkStep& step, const Engine& engine) {
        for (const std::string& name : step.written) {
            for (Screen s : {step.before, step.after}) {
                const Piece* p = shipped().piece(s, name);
                if (p == nullptr || p->source == Source::view)
                    continue;
                const ::globequiz::Piece& state = engine.view().get(name);
                if (state.picture != 1 || !state.text.empty() || state.moved || state.plays != 0)
                    overridden.insert(std::string(screen_name(s)) + " fixes \"" + name +
                                      "\" in the layout, and the engine sets its content");
            }
        }
    });
    const auto problem = walk.play(/*games=*/25);
    ASSERT_FALSE(problem) << *problem;

    Seen seen;
    std::set<std::string> unplaced;  // each problem once
    for (const testing::WalkStep& step : walk.steps()) {
        seen.visited.insert(step.after);
        for (const std::string& name : step.written) {
            seen.written[step.before].insert(name);
            seen.written[step.after].insert(name);
            // Start-up gives every screen's pieces their first values.
            const bool placed = step.before == Screen::loading
                                    ? std::any_of(kScreens.begin(), kScreens.end(),
                                                  [&](Screen s) { return placed_on(s, name); })
                                    : placed_on(step.before, name) || placed_on(step.after, name);
            if (!placed)
                unplaced.insert("the engine writes \"" + name + "\" going from " +
                                std::string(screen_name(step.before)) + " to " +
                                std::string(screen_name(step.after)) +
                                ", and neither layout places it");
        }
        for (const std::string& name : step.attached) {
            seen.attached[step.after].insert(name);
            const Piece* piece = shipped().piece(step.after, name);
            if (piece == nullptr || !piece->takes_input())
                unplaced.insert("the engine attaches \"" + name + "\" on " +
                                std::string(screen_name(step.after)) +
                                ", and its layout has no such control");
        }
    }
    for (const std::string& p : unplaced)
        ADD_FAILURE() << p;
    for (const std::string& p : overridden)
        ADD_FAILURE() << p;

    for (Screen s : kScreens) {
        const std::string screen(screen_name(s));
        EXPECT_TRUE(seen.visited.count(s)) << "the walk never reached " << screen;
        for (const Piece& p : shipped().screen(s).pieces) {
            const Screen set_on = p.set_on.value_or(s);
            const bool written = seen.written[set_on].count(p.name) != 0;
            if (p.takes_input()) {
                EXPECT_TRUE(seen.attached[s].count(p.name))
                    << screen << " has the control \"" << p.name
                    << "\", and the engine never lets it take input there";
            } else if (p.source == Source::view) {
                EXPECT_TRUE(written)
                    << screen << " places \"" << p.name
                    << "\" for the engine to set, and the engine never does"
                    << (p.set_on ? " on " + std::string(screen_name(set_on)) : std::string());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PiecesOverSeededSessions, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace globequiz::layout
