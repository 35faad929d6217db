#include "engine/loading_stages.h"

#include "catalogue/catalogue.h"
#include "platform/advertising_client.h"
#include "play/play_scripts.h"
#include "play/play_state.h"
#include "questions/asked_lists.h"
#include "questions/question_start.h"
#include "questions/question_state.h"
#include "questions/question_types.h"
#include "screens/screen_scripts.h"
#include "screens/screen_state.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz {

namespace {

void loading_stage_1(Core& e) {
    e.load_catalogue_stage(1);
    create_play_lists(e.part<PlayState>());
    create_question_lists(e.part<QuestionState>());
    // No question has been asked: no question picture is on show.
    show_pictures_of(e.view(), 0);
    screens::set_up_splash(e);
}

void loading_stage_2(Core& e) {
    if (AdvertisingClient* ads = e.advertising())
        ads->initialise(e.settings().ad_application_id);
    e.load_catalogue_stage(2);
}

void loading_stage_5(Core& e) {
    e.load_catalogue_stage(5);
    // The tables are complete: each kind of question gets its asked list, as long as its table.
    if (e.content())
        create_asked_lists(e.part<AskedLists>(), e.catalogue());
    e.part<SplashState>().changecount = 0;
    e.part<QuestionState>().continentnum = 0;
}

}  // namespace

void install_loading_stages(Core& engine) {
    ScreenSequence& seq = engine.sequence();
    seq.set_script(pos::kLoadingStage1, [&engine] { loading_stage_1(engine); });
    seq.set_script(pos::kLoadingStage1 + 1, [&engine] { loading_stage_2(engine); });
    seq.set_script(pos::kLoadingStage1 + 2, [&engine] { engine.load_catalogue_stage(3); });
    seq.set_script(pos::kLoadingStage1 + 3, [&engine] { engine.load_catalogue_stage(4); });
    seq.set_script(pos::kLoadingStage1 + 4, [&engine] { loading_stage_5(engine); });
}

}  // namespace globequiz
