#include "screens/game_over.h"

#include <array>
#include <string_view>

#include "names/piece_names.h"
#include "platform/advertising_client.h"
#include "platform/share_target.h"
#include "play/game_log.h"
#include "play/play_state.h"
#include "play/subject_groups.h"
#include "questions/question_state.h"
#include "records/achievements.h"
#include "records/records.h"
#include "records/statistics.h"
#include "screens/daily.h"
#include "shell/core.h"
#include "shell/positions.h"
#include "shell/shell_state.h"

namespace globequiz::game_over {

namespace {

struct Rank {
    std::int32_t above;
    std::string_view title;
};

constexpr std::array<Rank, 9> kRanks{{
    {700, "Legendary quizzer"},
    {650, "Epic quizzer"},
    {600, "Worldly wise"},
    {550, "World class"},
    {500, "Brain stormer"},
    {400, "Smarty pants"},
    {350, "Clever clogs"},
    {300, "Above average"},
    {200, "Average"},
}};

// The summary's first line is the total; each statistics category has the line after.
static_assert(piece::numbered::line.size() == records::kStatistics.size(),
              "the game-over summary has one line for the total and one for each category");

struct Button {
    std::string_view piece;
    std::string_view text;
    std::string_view label;
    int look;  // 0: the layout's own
};

constexpr std::array<Button, 4> kButtons{{
    {piece::playagain, piece::playagain_Buttontext_AnswerText, "Play again", 4},
    {piece::review, piece::review_Buttontext_AnswerText, "Review", 2},
    {piece::ach, piece::ach_Buttontext_AnswerText, "Achievements", 7},
    {piece::newgame, piece::newgame_Buttontext_AnswerText, "Main menu", 0},
}};

void leave(Core& e) {
    for (const Button& b : kButtons)
        e.controls().detach(b.piece);
    e.controls().detach(piece::sharex);
}

void go_to(Core& e, int position) {
    leave(e);
    e.sequence().stop_at(position);
}

// A new game with the categories as they are: like "New game" on the main menu.
void play_again(Core& e) {
    leave(e);
    e.shell().gameend = false;
    e.sequence().play_from(pos::kGameStart);
}

// The daily game's result, for the player to share: the text goes to the host, and the
// button says where it went.
void share_touched(Core& e) {
    ShareTarget* target = e.share_target();
    const DailyState& daily = e.part<DailyState>();
    if (!target || !daily.playedon)
        return;
    std::vector<daily::Mark> marks;
    for (const LoggedQuestion& q : e.part<GameLog>().questions)
        marks.push_back(daily::mark_of(q.outcome));
    const std::string text = daily::share_text(*daily.playedon, daily.score, daily.run, marks);
    const char* label = "Not shared";
    switch (target->share(text)) {
        case ShareTarget::Result::shared:
            label = "Shared";
            break;
        case ShareTarget::Result::copied:
            label = "Copied";
            break;
        case ShareTarget::Result::failed:
            break;
    }
    e.view().set_text(piece::sharex_Buttontext_AnswerText, label);
}

void show_share_button(Core& e) {
    View& v = e.view();
    if (!e.part<DailyState>().lastdaily || !e.share_target()) {
        v.hide(piece::sharex);
        return;
    }
    v.show(piece::sharex);
    v.set_picture(piece::sharex, 8);
    v.set_text(piece::sharex_Buttontext_AnswerText, "Share");
    // Like the sound switch, it takes any number of touches: sharing again is harmless.
    e.controls().attach(piece::sharex, [&e] { share_touched(e); });
}

void offer_buttons(Core& e) {
    View& v = e.view();
    for (const Button& b : kButtons) {
        if (b.look != 0)
            v.set_picture(b.piece, b.look);
        v.set_text(b.text, std::string(b.label));
    }
    e.controls().attach(piece::playagain, [&e] { play_again(e); });
    e.controls().attach(piece::review, [&e] { go_to(e, pos::kReview); });
    e.controls().attach(piece::ach, [&e] { go_to(e, pos::kAchievements); });
    e.controls().attach(piece::newgame, [&e] { go_to(e, pos::kMainMenu); });
    show_share_button(e);
}

// The records this game beat, each with the best before it, one line each from the first.
void show_new_bests(View& v, const std::array<std::string, 3>& bests) {
    std::size_t line = 0;
    for (const std::string& best : bests) {
        if (!best.empty())
            v.set_text(piece::numbered::newbest[line++], best);
    }
    for (; line < piece::numbered::newbest.size(); ++line)
        v.set_text(piece::numbered::newbest[line], "");
}

std::string best_line(std::string_view what, std::int32_t now, std::int32_t before,
                      std::string_view unit = "") {
    return std::string(what) + std::to_string(now) + std::string(unit) +
           " (best before: " + std::to_string(before) + ")";
}

// Shows the first medal this game raised, at its new level, named when it is the only one,
// else with how many rose.
using Levels = std::array<int, achievements::kChains>;

void show_medal_won(View& v, const Levels& before, const Levels& after) {
    int first = -1;
    int rose = 0;
    for (int chain = 0; chain < achievements::kChains; ++chain) {
        const auto c = static_cast<std::size_t>(chain);
        if (after[c] > before[c]) {
            rose += 1;
            if (first < 0)
                first = chain;
        }
    }
    if (first < 0) {
        v.hide(piece::medalwon);
        return;
    }
    const auto c = static_cast<std::size_t>(first);
    v.show(piece::medalwon);
    v.set_picture(piece::medalwon, after[c] + 1);
    v.set_text(piece::medalwon_medalcaption,
               rose == 1 ? "New medal: " + std::string(achievements::chains()[c].caption)
                         : std::to_string(rose) + " new medals");
}

void game_over(Core& e) {
    ShellState& shell = e.shell();
    PlayState& play = e.part<PlayState>();
    SubjectGroupState& groups = e.part<SubjectGroupState>();
    RecordsState& records = e.part<RecordsState>();
    GameOverState& over = e.part<GameOverState>();
    View& v = e.view();
    if (over.back_from_review) {
        over.back_from_review = false;
        offer_buttons(e);
        e.sequence().stop();
        return;
    }
    if (AdvertisingClient* ads = e.advertising())
        ads->request_interstitial(e.settings().ad_interstitial_id);
    std::array<std::string, 3> bests;
    if (!groups.toggledx) {
        if (play.totalscore > records.highestscore)
            bests[0] = best_line("New highest score: ", play.totalscore, records.highestscore);
        if (play.answerscount > records.highestanswers)
            bests[1] =
                best_line("New most right answers: ", play.answerscount, records.highestanswers);
        // The run record is kept up to date during the game.
        if (records.highestanswersrow > play.highestanswersrowbefore)
            bests[2] = best_line("New longest run: ", records.highestanswersrow,
                                 play.highestanswersrowbefore, " in a row");

        if (play.totalscore > records.highestscore) {
            records.highestscore = records::clamp_counter(play.totalscore);
            records::store_counter(records, e.store(), &RecordsState::highestscore);
        }
        if (play.answerscount > records.highestanswers) {
            records.highestanswers = records::clamp_counter(play.answerscount);
            records::store_counter(records, e.store(), &RecordsState::highestanswers);
        }
    }
    statistics::add_game(e.part<StatisticsState>(), e.store(), play.qutypeansweredcorrect,
                         play.qutypeansweredwrong, play.totalscore);
    e.game_clock().stop();
    e.game_clock().reset();
    e.question_clock().stop();
    e.question_clock().reset();
    shell.timerrun = false;

    over.titlename = rank_title(play.totalscore);
    v.set_text(piece::line1,
               "Total score: " + std::to_string(play.totalscore) + " : " + over.titlename);
    for (int category = 1; category <= records::kStatisticsCategories; ++category) {
        const std::string_view line = piece::numbered::line[static_cast<std::size_t>(category)];
        const int correct = play.qutypeansweredcorrect[category];
        const int asked = correct + play.qutypeansweredwrong[category];
        const std::string name(records::kStatistics[static_cast<std::size_t>(category)].summary);
        v.set_text(line, name + "0/0");
        if (asked > 0) {
            v.set_text(line, name + std::to_string(correct) + "/" + std::to_string(asked) +
                                 " correct. Scored " +
                                 std::to_string(play.qutypeansweredscore[category]));
        }
    }
    const bool expert = e.part<QuestionState>().expertquestions;
    v.set_text(piece::expertline, expert_questions_line(expert));
    // After the records and the summary, which treat a daily game like any other.
    daily::game_over(e, play.totalscore);
    // Levels were last brought up to date on the main menu, before this game: what they
    // rise by now is what this game won.
    show_new_bests(v, bests);
    AchievementState& medals = e.part<AchievementState>();
    const auto levels = [](const Levels& state) {
        int sum = 0;
        for (const int level : state)
            sum += level;
        return sum;
    };
    const Levels before = medals.medals;
    achievements::compute_levels(medals, records);
    const int medals_won = levels(medals.medals) - levels(before);
    show_medal_won(v, before, medals.medals);
    offer_buttons(e);
    if (EngineObserver* observer = e.observer()) {
        GameOverEvent event{play.totalscore, play.answerscount, over.titlename, {},
                            expert,          medals_won};
        for (std::size_t line = 0; line < event.lines.size(); ++line)
            event.lines[line] = v.text(piece::numbered::line[line]);
        observer->game_over(event);
    }
    e.sequence().stop();
}

}  // namespace

std::string rank_title(std::int32_t totalscore) {
    for (const Rank& rank : kRanks) {
        if (totalscore > rank.above)
            return std::string(rank.title);
    }
    return {};
}

void install(Core& engine) {
    engine.sequence().set_script(pos::kGameOver, [&engine] { game_over(engine); });
}

}  // namespace globequiz::game_over
