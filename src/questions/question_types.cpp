#include "questions/question_types.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "shell/view.h"

namespace globequiz {

const QuestionType& question_type(int type) {
    assert(type >= 1 && type <= kQuestionTypes && "question types run from 1 to kQuestionTypes");
    return kQuestionTypeTable[static_cast<std::size_t>(type)];
}

std::span<const std::string_view> question_pictures() {
    return question_pictures_detail::kAllPictures;
}

void show_pictures_of(View& view, int type) {
    const std::span<const std::string_view> shown =
        type == 0 ? std::span<const std::string_view>{} : question_type(type).pictures;
    for (std::string_view piece : question_pictures_detail::kAllPictures) {
        if (std::find(shown.begin(), shown.end(), piece) != shown.end()) {
            view.show(piece);
        } else {
            view.hide(piece);
        }
    }
}

}  // namespace globequiz
