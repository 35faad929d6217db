// The statistics screen: the share of right answers in each statistics category over every
// finished game, and the last games' scores as a bar chart.
#include <algorithm>
#include <string>

#include "names/piece_names.h"
#include "records/records.h"
#include "records/statistics.h"
#include "screens/screen_scripts.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz::screens {

namespace {

static_assert(piece::numbered::statline.size() == records::kStatisticsCategories,
              "the statistics screen has one line for each category");
static_assert(piece::numbered::statbarx.size() == statistics::kLastGames &&
                  piece::numbered::statscorex.size() == statistics::kLastGames,
              "the chart has a bar and a score for each of the last games");

std::string category_line(const StatisticsState& stats, int category) {
    std::string line(records::kStatistics[static_cast<std::size_t>(category)].summary);
    const auto percent = statistics::percent_right(stats, category);
    if (!percent)
        return line + "no answers yet";
    const auto c = static_cast<std::size_t>(category);
    return line + std::to_string(*percent) + "% right (" + std::to_string(stats.right[c]) + " of " +
           std::to_string(stats.asked[c]) + ")";
}

void statistics_screen(Core& e) {
    const StatisticsState& stats = e.part<StatisticsState>();
    View& v = e.view();
    for (int c = 1; c <= records::kStatisticsCategories; ++c)
        v.set_text(piece::numbered::statline[static_cast<std::size_t>(c - 1)],
                   category_line(stats, c));
    // The bars share one scale, the best of the games shown, so the chart compares them.
    std::int32_t top = 0;
    for (const std::int32_t score : stats.lastscores)
        top = std::max(top, score);
    for (std::size_t i = 0; i < statistics::kLastGames; ++i) {
        const bool played = i < stats.lastscores.size();
        const std::int32_t score = played ? stats.lastscores[i] : 0;
        v.set_fill(piece::numbered::statbarx[i], top > 0 ? static_cast<double>(score) / top : 0);
        v.set_text(piece::numbered::statscorex[i], played ? std::to_string(score) : "");
    }
    v.set_fill(piece::chartbase, 1);
    v.set_picture(piece::statsback, 2);
    v.set_text(piece::statsback_Buttontext_AnswerText, "Main menu");
    e.controls().attach(piece::statsback, [&e] {
        e.controls().detach(piece::statsback);
        e.sequence().stop_at(pos::kMainMenu);
    });
    e.sequence().stop();
}

}  // namespace

void install_statistics_screen(Core& engine) {
    engine.sequence().set_script(pos::kStatistics, [&engine] { statistics_screen(engine); });
}

}  // namespace globequiz::screens
