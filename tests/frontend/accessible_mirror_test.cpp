#include "frontend/accessible_mirror.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "frontend/frontend_assets.h"
#include "frontend/game_host.h"
#include "names/answer_slots.h"
#include "names/piece_names.h"
#include "platform/key_value_store.h"
#include "support/shipped_assets.h"

namespace globequiz::frontend {
namespace {

const FrontendAssets& assets() {
    return testing::shipped_assets();
}

// The game as the browser build drives it, without a canvas: the mirror is all it shows.
class MirroredGame {
  public:
    MirroredGame() : host_(assets(), store_, GameHost::Config{11, {}, &trace_}) {
        host_.start(now_);
        run_until([&] { return host_.engine().screen() == Screen::splash; });
    }

    // As the browser build makes it: the review's entries on the review screen.
    Mirror mirror() {
        const Engine& e = host_.engine();
        const std::vector<ReviewEntry> review =
            e.screen() == Screen::review ? e.review() : std::vector<ReviewEntry>{};
        return mirror_of(assets().layouts(), e.screen(), e.view(), host_.input().focus(),
                         assets().text_files(), e.takes(piece::ButtonA), nullptr, &review);
    }
    const MirrorControl& control(const Mirror& m, std::string_view label) {
        for (const MirrorControl& c : m.controls) {
            if (c.label == label)
                return c;
        }
        ADD_FAILURE() << "no control labelled " << label << " on " << screen_name(m.screen);
        static const MirrorControl none{};
        return none;
    }
    // A finger's tap in the middle of the control the mirror places under `label`.
    void tap(std::string_view label) {
        const Mirror shown = mirror();  // the control below refers into it
        const MirrorControl& c = control(shown, label);
        const double x = c.rect.x + c.rect.width / 2;
        const double y = c.rect.y + c.rect.height / 2;
        host_.pointer_down(1, x, y);
        host_.pointer_up(1, x, y);
    }
    bool run_until(const std::function<bool()>& done, Millis limit = 60'000) {
        for (Millis gone = 0; gone < limit && !done(); gone += kTickMillis)
            host_.advance(now_ += kTickMillis);
        return done();
    }
    bool reach(Screen screen) {
        return run_until([&] { return host_.engine().screen() == screen; });
    }

    GameHost& host() { return host_; }
    std::string trace() const { return trace_.str(); }

  private:
    MemoryKeyValueStore store_;
    std::ostringstream trace_;
    GameHost host_;
    Millis now_ = 0;
};

std::vector<std::string> labels(const Mirror& m) {
    std::vector<std::string> out;
    for (const MirrorControl& c : m.controls)
        out.push_back(c.label);
    return out;
}

const MirrorText* find_text(const std::vector<MirrorText>& texts, std::string_view piece) {
    for (const MirrorText& t : texts) {
        if (t.piece == piece)
            return &t;
    }
    return nullptr;
}

TEST(AccessibleMirror, EveryScreenHasItsControlsInReadingOrderPlacedWhereTheyAreDrawn) {
    MirroredGame game;
    Mirror splash = game.mirror();
    ASSERT_EQ(labels(splash), std::vector<std::string>{"Press to start"});
    EXPECT_EQ(splash.controls[0].rect, assets().layouts().piece(Screen::splash, piece::doit)->rect);
    EXPECT_TRUE(splash.live.empty());

    game.tap("Press to start");
    ASSERT_TRUE(game.reach(Screen::main_menu));
    const Mirror menu = game.mirror();
    EXPECT_EQ(labels(menu), (std::vector<std::string>{"New game", "Daily challenge", "How to play",
                                                      "Achievements", "About", "Close app",
                                                      "Categories", "Sound"}));
    EXPECT_TRUE(find_text(menu.texts, piece::title)) << "the layout's own title is read out";
    EXPECT_EQ(menu.focus, "");
    game.host().key(Key::next);
    EXPECT_EQ(game.mirror().focus, piece::startgamex) << "the mirror follows the keyboard's focus";
    // The sound switch reads as a switch, on until touched.
    EXPECT_EQ(game.control(game.mirror(), "Sound").pressed, true);
    game.tap("Sound");
    EXPECT_EQ(game.control(game.mirror(), "Sound").pressed, false);
    game.tap("Sound");
    EXPECT_EQ(game.control(game.mirror(), "Sound").pressed, true);

    // Toggles carry their caption and whether their group is on.
    game.tap("Categories");
    ASSERT_TRUE(game.reach(Screen::categories));
    EXPECT_EQ(game.control(game.mirror(), "Currencies").pressed, true);
    game.tap("Currencies");
    EXPECT_EQ(game.control(game.mirror(), "Currencies").pressed, false);
    game.tap("Currencies");
    EXPECT_EQ(game.control(game.mirror(), "Currencies").pressed, true);
    EXPECT_EQ(game.control(game.mirror(), "Main menu").pressed, std::nullopt);
    game.tap("Main menu");
    ASSERT_TRUE(game.reach(Screen::main_menu));

    // The About screen's credits come from their file, as the canvas draws them.
    game.tap("About");
    ASSERT_TRUE(game.reach(Screen::about));
    const Mirror about = game.mirror();
    EXPECT_EQ(about.heading, "About");
    EXPECT_FALSE(find_text(about.texts, piece::title)) << "the title is the heading, read once";
    const MirrorText* credits = find_text(about.texts, piece::credits);
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->text, assets().text_files().at("about.txt"));
}

TEST(AccessibleMirror, TheQuestionIsLiveAndTheAnswersAreItsButtons) {
    MirroredGame game;
    game.tap("Press to start");
    ASSERT_TRUE(game.reach(Screen::main_menu));
    game.tap("New game");
    ASSERT_TRUE(game.run_until([&] { return game.host().questions_shown() == 1; }));

    // The question as the trace tells it.
    nlohmann::json question;
    std::istringstream lines(game.trace());
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["e"] == "question")
            question = event;
    }
    ASSERT_FALSE(question.is_null());
    const Mirror m = game.mirror();
    EXPECT_EQ(m.screen, Screen::game);
    const MirrorText* live = find_text(m.live, piece::QuestionXX_questiontexx);
    ASSERT_TRUE(live);
    EXPECT_EQ(live->text, question["text"].get<std::string>());
    EXPECT_FALSE(find_text(m.texts, piece::QuestionXX_questiontexx));
    // The text is read out where it is drawn: in the picture's room when no picture shows.
    const View& view = game.host().engine().view();
    bool picture = false;
    for (std::string_view p : {piece::FlagsloadMov, piece::LandmarksloadMov, piece::Shapes,
                               piece::worldmap, piece::Olympics, piece::emblemsx})
        picture = picture || layout::shown(view, p);
    const layout::Rect& flag = assets().layouts().piece(Screen::game, piece::FlagsloadMov)->rect;
    EXPECT_EQ(live->rect.y < flag.y + flag.height, !picture) << live->rect.y;
    for (int slot = 0; slot < 4; ++slot) {
        const std::string answer = question["answers"][slot];
        const MirrorControl& c = game.control(m, answer);
        const std::string_view name = kAnswerButtons[static_cast<std::size_t>(slot + 1)];
        EXPECT_EQ(c.name, name);
        EXPECT_EQ(c.rect, assets().layouts().piece(Screen::game, name)->rect);
        EXPECT_FALSE(
            find_text(m.texts, std::string(kAnswerTexts[static_cast<std::size_t>(slot + 1)])))
            << "a label is read with its button, not again as a text";
    }
    const MirrorText* clock = find_text(m.texts, piece::TimerMovXB_timer);
    ASSERT_TRUE(clock) << "the game clock is read out";
    EXPECT_EQ(clock->text, "Game time 120 seconds");
    EXPECT_EQ(find_text(m.texts, piece::totalscoreX_score)->text, "Score 0");
    EXPECT_EQ(m.heading, "Question");

    // Tapping the right answer's button is the tap of that answer.
    const int correct = question["correct"];
    game.tap(question["answers"][correct - 1].get<std::string>());
    ASSERT_TRUE(
        game.run_until([&] { return game.trace().find("\"e\":\"assess\"") != std::string::npos; }));
    EXPECT_NE(game.trace().find("\"result\":\"correct\""), std::string::npos);
    const Mirror assessed = game.mirror();
    const MirrorText* result = find_text(assessed.live, piece::displayxxx_displayit);
    ASSERT_TRUE(result) << "the result of the answer is announced";
    EXPECT_FALSE(result->text.empty());
}

// While the leave dialog shows, a listener hears it alone: its question and its two
// choices, "Resume" focused; the question it holds comes back with "Resume".
TEST(AccessibleMirror, TheLeaveDialogIsAllItHoldsWhileItShows) {
    MirroredGame game;
    game.tap("Press to start");
    ASSERT_TRUE(game.reach(Screen::main_menu));
    game.tap("New game");
    ASSERT_TRUE(game.run_until([&] { return game.host().questions_shown() == 1; }));
    const Mirror question = game.mirror();
    EXPECT_EQ(find_text(question.texts, piece::leavegame_question), nullptr);

    game.tap("Menu");
    const Mirror dialog = game.mirror();
    EXPECT_EQ(labels(dialog), (std::vector<std::string>{"Resume", "Main menu"}));
    EXPECT_EQ(dialog.focus, piece::leavegame_resumex);
    ASSERT_EQ(dialog.texts.size(), 1u);
    EXPECT_EQ(dialog.texts[0].text, "Leave this game?");
    EXPECT_TRUE(dialog.live.empty()) << "the question beneath is not read over the dialog";
    EXPECT_NE(mirror_json(dialog).find("Leave this game?"), std::string::npos);

    game.tap("Resume");
    EXPECT_EQ(game.mirror(), question);
}

// The mirror holds what the canvas draws: the result line of an answer from its assessment
// until the next question opens, never while that one is answered; then the game-over
// summary, all of it live.
TEST(AccessibleMirror, AResultIsShownUntilTheNextQuestionOpensAndGameOverIsLive) {
    MirroredGame game;
    game.tap("Press to start");
    ASSERT_TRUE(game.reach(Screen::main_menu));
    EXPECT_EQ(game.mirror().heading, "Main menu");
    game.tap("New game");
    int results = 0;
    for (int asked = 1; game.host().engine().screen() == Screen::game; ++asked) {
        if (!game.run_until([&] {
                return game.host().questions_shown() == asked ||
                       game.host().engine().screen() != Screen::game;
            }))
            break;
        if (game.host().engine().screen() != Screen::game)
            break;
        ASSERT_TRUE(game.run_until([&] {
            return game.host().engine().takes(piece::ButtonA) ||
                   game.host().engine().screen() != Screen::game;
        }));
        if (game.host().engine().screen() != Screen::game)
            break;
        const Mirror open = game.mirror();
        EXPECT_FALSE(find_text(open.live, piece::displayxxx_displayit))
            << "question " << asked << " opens with the result before it still read out";
        // Always answer B: right or wrong, each answer has its result line.
        game.tap(open.controls[1].label);
        ASSERT_TRUE(game.run_until([&] {
            return find_text(game.mirror().live, piece::displayxxx_displayit) != nullptr ||
                   game.host().engine().screen() != Screen::game;
        }));
        if (find_text(game.mirror().live, piece::displayxxx_displayit))
            ++results;
    }
    EXPECT_GT(results, 3);
    ASSERT_TRUE(game.reach(Screen::game_over));
    const Mirror over = game.mirror();
    EXPECT_EQ(over.heading, "Game over");
    ASSERT_TRUE(find_text(over.live, piece::line1));
    EXPECT_TRUE(find_text(over.live, piece::line1)->text.starts_with("Total score: "));
    EXPECT_TRUE(over.texts.empty()) << "every line of the summary is announced";

    // The review lists every question of the game as text, in order.
    game.tap("Review");
    ASSERT_TRUE(game.reach(Screen::review));
    const Mirror review = game.mirror();
    EXPECT_EQ(review.heading, "Review");
    const std::vector<ReviewEntry> entries = game.host().engine().review();
    ASSERT_EQ(review.review.size(), entries.size());
    ASSERT_GT(entries.size(), 3u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_TRUE(review.review[i].starts_with(std::to_string(i + 1) + ". "))
            << review.review[i];
        EXPECT_NE(review.review[i].find(entries[i].answer), std::string::npos);
        EXPECT_NE(review.review[i].find(entries[i].points), std::string::npos);
        if (!entries[i].right.empty())
            EXPECT_NE(review.review[i].find(entries[i].right), std::string::npos);
    }
    EXPECT_EQ(labels(review), (std::vector<std::string>{"Back"}));
    const auto json = nlohmann::json::parse(mirror_json(review));
    EXPECT_EQ(json["review"]["entries"].size(), entries.size());

    // A finger drags the list up; a tap on Back returns to game over.
    GameHost& host = game.host();
    const layout::Rect area = host.review_list().area();
    host.pointer_down(1, area.x + 100, area.y + 500);
    host.pointer_drag(1, area.x + 100, area.y + 300);
    EXPECT_DOUBLE_EQ(host.review_list().offset(), std::min(200.0, host.review_list().furthest()));
    host.pointer_up(1, area.x + 100, area.y + 300);
    EXPECT_EQ(host.engine().screen(), Screen::review) << "a drag is no tap";
    EXPECT_TRUE(host.scroll_lines(1));
    game.tap("Back");
    EXPECT_EQ(host.engine().screen(), Screen::game_over);
    EXPECT_FALSE(host.scroll_lines(1)) << "only the review scrolls";
}

TEST(AccessibleMirror, ThePageReadsItAsJson) {
    Mirror m;
    m.screen = Screen::categories;
    m.heading = "Categories";
    m.live = {{std::string(piece::QuestionXX_questiontexx),
               "Which flag is this? \xC3\xA9",
               {32, 304, 416, 110}}};
    m.texts = {{std::string(piece::title), "Categories", {24, 24, 432, 44}}};
    m.controls = {
        {std::string(piece::togglex1), "Currencies", {40, 100, 400, 64}, false},
        {std::string(piece::mainmenux10), "Main menu", {100, 700, 280, 60}, std::nullopt}};
    m.focus = piece::togglex1;
    const auto json = nlohmann::json::parse(mirror_json(m));
    EXPECT_EQ(json["screen"], "categories");
    EXPECT_EQ(json["heading"], "Categories");
    EXPECT_EQ(json["live"][0]["text"], "Which flag is this? \xC3\xA9");
    EXPECT_EQ(json["texts"][0]["rect"], nlohmann::json::parse("[24, 24, 432, 44]"));
    EXPECT_EQ(json["controls"][0]["pressed"], false);
    EXPECT_FALSE(json["controls"][1].contains("pressed"));
    EXPECT_EQ(json["focus"], "togglex1");
}

}  // namespace
}  // namespace globequiz::frontend
