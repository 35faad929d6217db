#include "screens/review.h"

#include "names/piece_names.h"
#include "play/game_log.h"
#include "screens/game_over.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz::review {

namespace {

std::string points_text(int points) {
    return points == 1 ? "Scored 1 point" : "Scored " + std::to_string(points) + " points";
}

ReviewEntry entry_of(const LoggedQuestion& q) {
    ReviewEntry entry;
    if (q.picture_set) {
        entry.picture_set = *q.picture_set;
        entry.picture = q.picture;
    }
    entry.question = std::to_string(q.number) + ". " + q.question;
    switch (q.outcome) {
        case Assessment::correct:
            entry.mark = ReviewEntry::Mark::right;
            entry.answer = "Your answer: " + q.picked_answer() + ", right";
            break;
        case Assessment::wrong:
            entry.mark = ReviewEntry::Mark::wrong;
            entry.answer = "Your answer: " + q.picked_answer() + ", wrong";
            break;
        case Assessment::question_timeout:
            entry.mark = ReviewEntry::Mark::timed_out;
            entry.answer = "No answer: the question's time ran out";
            break;
        case Assessment::game_timeout:
            entry.mark = ReviewEntry::Mark::timed_out;
            entry.answer = "No answer: the game's time ran out";
            break;
    }
    if (q.outcome != Assessment::correct)
        entry.right = "Right answer: " + q.correct_answer();
    entry.points = points_text(q.points);
    return entry;
}

void back_to_game_over(Core& e) {
    e.controls().detach(piece::reviewback);
    e.part<GameOverState>().back_from_review = true;
    e.sequence().stop_at(pos::kGameOver);
}

void review_screen(Core& e) {
    View& v = e.view();
    v.set_text(piece::reviewsummary, summary(e.part<GameLog>()));
    v.set_text(piece::reviewback_Buttontext_AnswerText, "Back");
    e.controls().attach(piece::reviewback, [&e] { back_to_game_over(e); });
    e.sequence().stop();
}

}  // namespace

std::vector<ReviewEntry> entries(const GameLog& log) {
    std::vector<ReviewEntry> list;
    list.reserve(log.questions.size());
    for (const LoggedQuestion& q : log.questions)
        list.push_back(entry_of(q));
    return list;
}

std::string summary(const GameLog& log) {
    int right = 0;
    int points = 0;
    for (const LoggedQuestion& q : log.questions) {
        right += q.outcome == Assessment::correct ? 1 : 0;
        points += q.points;
    }
    const std::size_t asked = log.questions.size();
    return std::to_string(asked) + (asked == 1 ? " question, " : " questions, ") +
           std::to_string(right) + " right, " + std::to_string(points) +
           (points == 1 ? " point" : " points");
}

void install(Core& engine) {
    engine.sequence().set_script(pos::kReview, [&engine] { review_screen(engine); });
}

}  // namespace globequiz::review
