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

void go_to(Core& e, std::string_view button, int position) {
    e.controls().detach(button);
    e.controls().detach(piece::sharex);
    e.sequence().stop_at(position);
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

void game_over(Core& e) {
    ShellState& shell = e.shell();
    PlayState& play = e.part<PlayState>();
    SubjectGroupState& groups = e.part<SubjectGroupState>();
    RecordsState& records = e.part<RecordsState>();
    GameOverState& over = e.part<GameOverState>();
    View& v = e.view();
    if (AdvertisingClient* ads = e.advertising())
        ads->request_interstitial(e.settings().ad_interstitial_id);
    if (!groups.toggledx) {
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
    AchievementState& medals = e.part<AchievementState>();
    const auto levels = [&medals] {
        int sum = 0;
        for (const int level : medals.medals)
            sum += level;
        return sum;
    };
    const int levels_before = levels();
    achievements::compute_levels(medals, records);
    const int medals_won = levels() - levels_before;
    v.set_picture(piece::ach, 7);
    v.set_text(piece::ach_Buttontext_AnswerText, "Achievements");
    e.controls().attach(piece::ach, [&e] { go_to(e, piece::ach, pos::kAchievements); });
    v.set_text(piece::newgame_Buttontext_AnswerText, "Main menu");
    e.controls().attach(piece::newgame, [&e] { go_to(e, piece::newgame, pos::kMainMenu); });
    show_share_button(e);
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
