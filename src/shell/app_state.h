#pragma once

#include "catalogue/catalogue.h"
#include "play/play_state.h"
#include "questions/question_state.h"
#include "records/achievements.h"
#include "records/game_over.h"
#include "records/records.h"
#include "screens/screen_state.h"
#include "screens/subject_groups.h"
#include "shell/shell_state.h"

namespace globequiz {

// The one record every script and handler works on, alive from launch to exit. Each
// subsystem owns the fields of its own part; together they read as one flat record, so a
// field is reached by its own name (state.totalscore, state.flagasked).
struct AppState : ShellState,
                  PlayState,
                  QuestionState,
                  SubjectGroupState,
                  RecordsState,
                  AchievementState,
                  GameOverState,
                  SplashState,
                  Catalogue {};

}  // namespace globequiz
