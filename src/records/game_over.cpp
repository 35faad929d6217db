#include "records/game_over.h"

#include <array>
#include <string_view>

#include "records/achievements.h"
#include "records/records.h"
#include "shell/core.h"
#include "shell/positions.h"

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

// The name that starts each category's line, categories 1 to 10 on line2 to line11.
constexpr std::array<std::string_view, 11> kCategoryNames{
    "",
    "Flags of the world: ",
    "World currencies: ",
    "Famous people: ",
    "Famous landmarks: ",
    "Cities of the world: ",
    "Global coordinates: ",
    "Nations of the world: ",
    "Global alliances: ",
    "World sports: ",
    "World studies: ",
};

void go_to(Core& e, std::string_view button, int position) {
    e.controls().detach(button);
    e.sequence().stop_at(position);
}

void game_over(Core& e) {
    AppState& s = e.state();
    View& v = e.view();
    if (AdvertisingClient* ads = e.advertising())
        ads->request_interstitial(e.settings().ad_interstitial_id);
    if (!s.toggledx) {
        if (s.totalscore > s.highestscore) {
            s.highestscore = records::clamp_counter(s.totalscore);
            records::store_counter(s, e.store(), &RecordsState::highestscore);
        }
        if (s.answerscount > s.highestanswers) {
            s.highestanswers = records::clamp_counter(s.answerscount);
            records::store_counter(s, e.store(), &RecordsState::highestanswers);
        }
    }
    e.game_clock().stop();
    e.game_clock().reset();
    e.question_clock().stop();
    e.question_clock().reset();
    s.timerrun = false;

    s.titlename = rank_title(s.totalscore);
    v.set_text("line1", "Total score: " + std::to_string(s.totalscore) + " : " + s.titlename);
    for (int category = 1; category <= 10; ++category) {
        const std::string line = "line" + std::to_string(category + 1);
        const int correct = s.qutypeansweredcorrect[category];
        const int asked = correct + s.qutypeansweredwrong[category];
        const std::string name(kCategoryNames[category]);
        v.set_text(line, name + "0/0");
        if (asked > 0) {
            v.set_text(line, name + std::to_string(correct) + "/" + std::to_string(asked) +
                                 " correct. Scored " +
                                 std::to_string(s.qutypeansweredscore[category]));
        }
    }
    v.set_text("expertline", expert_questions_line(s.expertquestions));
    // Levels were last brought up to date on the main menu, before this game: what they
    // rise by now is what this game won.
    const auto levels = [&s] {
        int sum = 0;
        for (const achievements::Chain& chain : achievements::chains())
            sum += s.*chain.medal;
        return sum;
    };
    const int levels_before = levels();
    achievements::compute_levels(s);
    const int medals_won = levels() - levels_before;
    v.set_picture("ach", 7);
    v.set_text("ach.Buttontext.AnswerText", "Achievements");
    e.controls().attach("ach", [&e] { go_to(e, "ach", pos::kAchievements); });
    v.set_text("newgame.Buttontext.AnswerText", "Main menu");
    e.controls().attach("newgame", [&e] { go_to(e, "newgame", pos::kMainMenu); });
    if (EngineObserver* observer = e.observer()) {
        GameOverEvent event{s.totalscore, s.answerscount, s.titlename, {}, s.expertquestions,
                            medals_won};
        for (int line = 1; line <= 11; ++line)
            event.lines[line - 1] = v.text("line" + std::to_string(line));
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
