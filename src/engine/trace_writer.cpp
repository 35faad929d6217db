#include "engine/trace_writer.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace globequiz {

namespace {

using Json = nlohmann::ordered_json;

void write(std::ostream* out, bool flush, const Json& event) {
    if (!out)
        return;
    *out << event.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    if (flush)
        out->flush();
}

}  // namespace

void TraceWriter::shown(std::int64_t tick, int position) {
    write(out_, flush_, Json{{"e", "shown"}, {"tick", tick}, {"pos", position}});
}

void TraceWriter::overlay(std::int64_t tick, Overlay overlay) {
    write(out_, flush_,
          Json{{"e", "overlay"}, {"tick", tick}, {"name", std::string(overlay_name(overlay))}});
}

void TraceWriter::question(int game, const QuestionEvent& q, std::int64_t tick) {
    if (!out_)
        return;
    const std::vector<std::string> answers(q.answers.begin(), q.answers.end());
    Json event{{"e", "question"},    {"game", game},           {"n", q.number},
               {"type", q.type},     {"category", q.category}, {"text", std::string(q.text)},
               {"answers", answers}, {"correct", q.correct},   {"expert", q.expert}};
    event["picture"] = q.picture
                           ? Json{{"set", std::string(q.picture->set)}, {"index", q.picture->index}}
                           : Json(nullptr);
    event["tick"] = tick;
    write(out_, flush_, event);
}

void TraceWriter::assessed(int game, const AssessmentEvent& a, std::int64_t tick) {
    write(out_, flush_,
          Json{{"e", "assess"},
               {"game", game},
               {"n", a.number},
               {"result", assessment_name(a.result)},
               {"tapped", a.tapped},
               {"points", a.points},
               {"totalscore", a.totalscore},
               {"gameclock", a.gameclock},
               {"display", std::string(a.display)},
               {"tick", tick}});
}

void TraceWriter::review(int game, const std::vector<ReviewEntry>& entries, std::int64_t tick) {
    if (!out_)
        return;
    Json list = Json::array();
    for (const ReviewEntry& entry : entries) {
        const char* mark = entry.mark == ReviewEntry::Mark::right   ? "right"
                           : entry.mark == ReviewEntry::Mark::wrong ? "wrong"
                                                                    : "timed_out";
        list.push_back({{"question", entry.question},
                        {"answer", entry.answer},
                        {"right", entry.right},
                        {"points", entry.points},
                        {"mark", mark}});
    }
    write(out_, flush_, Json{{"e", "review"}, {"game", game}, {"entries", list}, {"tick", tick}});
}

void TraceWriter::game_over(int game, const GameOverEvent& g, std::int64_t tick) {
    if (!out_)
        return;
    const std::vector<std::string> lines(g.lines.begin(), g.lines.end());
    write(out_, flush_,
          Json{{"e", "gameover"},
               {"game", game},
               {"totalscore", g.totalscore},
               {"correct", g.correct},
               {"title", std::string(g.title)},
               {"lines", lines},
               {"expert", g.expert},
               {"tick", tick}});
}

void TraceWriter::stored(std::string_view key, std::string_view bytes) {
    write(out_, flush_,
          Json{{"e", "store"}, {"key", std::string(key)}, {"value", std::string(bytes)}});
}

}  // namespace globequiz
