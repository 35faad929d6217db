#include "screens/screen_scripts.h"

namespace globequiz {

void install_screen_scripts(Core& engine) {
    screens::install_splash(engine);
    screens::install_main_menu(engine);
    screens::install_categories(engine);
    screens::install_side_screens(engine);
    screens::install_statistics_screen(engine);
}

}  // namespace globequiz
