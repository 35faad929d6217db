// Every text the game writes fits its piece: wrapped and shrunk, never below the piece's
// smallest size, measured with the shipped fonts.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_json.h"
#include "engine/host_driver.h"
#include "frontend/frontend_assets.h"
#include "frontend/sdl_canvas.h"
#include "frontend/text_fit.h"
#include "names/piece_names.h"
#include "platform/directory_content_source.h"
#include "platform/key_value_store.h"
#include "questions/general_questions.h"
#include "questions/wording_support.h"
#include "shell/random.h"
#include "support/command_run.h"
#include "support/loaded_game.h"
#include "support/shipped_assets.h"

namespace globequiz::frontend {
namespace {

// Every letter ten pixels wide at size 10, lines twelve apart.
class FixedMeasure final : public TextMeasure {
  public:
    int width(std::string_view, int size, std::string_view text) override {
        return static_cast<int>(text.size()) * size;
    }
    int line_height(std::string_view, int size) override { return size + size / 5; }
};

layout::TextStyle style(double size, double min_size, bool wrap) {
    layout::TextStyle s;
    s.font = "regular";
    s.size = size;
    s.min_size = min_size;
    s.wrap = wrap;
    return s;
}

TEST(FitText, WrapsAtSpacesShrinksWhenItMustAndStopsAtTheSmallestSize) {
    FixedMeasure measure;
    const struct {
        const char* text;
        layout::TextStyle style;
        int box_w, box_h;
        double scale;
        int size;
        std::vector<std::string> lines;
        bool fits;
    } cases[] = {
        {"Peru", style(10, 5, false), 100, 20, 1, 10, {"Peru"}, true},
        {"South Korea", style(10, 5, true), 60, 40, 1, 10, {"South", "Korea"}, true},
        // Too wide on one line at 10: shrinks to 9, the largest size that fits.
        {"South Korea", style(10, 5, false), 100, 20, 1, 9, {"South Korea"}, true},
        {"a b\nc", style(10, 5, true), 100, 60, 1, 10, {"a b", "c"}, true},
        // At twice the scale the sizes double.
        {"Peru", style(10, 5, false), 200, 40, 2, 20, {"Peru"}, true},
        // Never below the smallest size: it overflows there, and says so.
        {"Constantinople", style(10, 8, false), 50, 20, 1, 8, {"Constantinople"}, false},
        // A word too long for any size is broken over lines, rather than overflowing.
        {"Ab Constantinople",
         style(10, 8, true),
         50,
         60,
         1,
         10,
         {"Ab", "Const", "antin", "ople"},
         true},
        {"Ab Constantinople", style(10, 8, true), 50, 30, 1, 8, {"Ab", "Constantinople"}, false},
    };
    for (const auto& c : cases) {
        const FittedText fitted = fit_text(c.text, c.style, c.box_w, c.box_h, c.scale, measure);
        EXPECT_EQ(fitted.pixel_size, c.size) << c.text;
        EXPECT_EQ(fitted.lines, c.lines) << c.text;
        EXPECT_EQ(fitted.fits, c.fits) << c.text;
        if (fitted.fits) {
            EXPECT_LE(fitted.width, c.box_w) << c.text;
            EXPECT_LE(fitted.height, c.box_h) << c.text;
        }
    }
}

const FrontendAssets& assets() {
    return testing::shipped_assets();
}

// (screen, piece) -> every text the engine wrote into it.
using Written = std::map<std::pair<Screen, std::string>, std::set<std::string>>;

void note_texts(const Engine& engine, Written& written) {
    const layout::ScreenLayout& screen = assets().layouts().screen(engine.screen());
    for (const layout::Piece& p : screen.pieces) {
        if (!p.text || p.source != layout::Source::view)
            continue;
        const std::string& text = engine.view().text(p.name);
        if (!text.empty())
            written[{screen.screen, p.name}].insert(text);
    }
}

// Plays seeded games to their end, visiting every screen and every medal, and notes every
// text each piece showed.
Written texts_of_seeded_games(int games) {
    Written written;
    for (int session = 0; session < 2; ++session) {
        Xoshiro256 random(900 + session);
        Xoshiro256 player(77 + session);
        MemoryKeyValueStore store;
        DirectoryContentSource content(assets().folder() / "content");
        EngineServices services{random, store};
        services.content = &content;
        Engine engine(services);
        HostDriver driver(engine);
        driver.launch();
        std::uint64_t seen = 0;
        const auto watch = [&] {
            if (engine.view().revision() != seen) {
                seen = engine.view().revision();
                note_texts(engine, written);
            }
        };
        const auto until = [&](Screen screen) {
            return driver.run_until(
                [&] {
                    watch();
                    return engine.screen() == screen;
                },
                100'000);
        };
        EXPECT_TRUE(until(Screen::splash));
        engine.touch_down(piece::doit);
        EXPECT_TRUE(until(Screen::main_menu));
        // The second session plays with a subject group off: other summary lines.
        if (session == 1) {
            engine.tap(piece::settingsx);
            EXPECT_TRUE(until(Screen::categories));
            engine.tap(piece::togglex3);
            watch();
            engine.tap(piece::mainmenux10);
            EXPECT_TRUE(until(Screen::main_menu));
        }
        for (std::string_view side : {piece::helpx, piece::settings, piece::quitgamex}) {
            engine.tap(side);
            EXPECT_TRUE(driver.run_until([&] { return engine.screen() != Screen::main_menu; }, 50));
            watch();
            for (std::string_view back : {piece::mainmenux2, piece::mainmenux6, piece::gotomenup})
                engine.tap(back);
            EXPECT_TRUE(until(Screen::main_menu));
        }
        for (int game = 0; game < games / 2; ++game) {
            engine.tap(piece::startgamex);
            while (engine.screen() != Screen::game_over) {
                driver.tick();
                watch();
                if (engine.takes(piece::ButtonA)) {
                    // Mostly wrong and at once, so games are short; now and then right.
                    const int slot = randRange(player, 1, 4);
                    engine.tap(std::array{piece::ButtonA, piece::ButtonB, piece::ButtonC,
                                          piece::ButtonD}[slot - 1]);
                    watch();
                }
                if (engine.screen() == Screen::main_menu) {
                    ADD_FAILURE() << "the game left for the main menu";
                    return written;
                }
            }
            driver.run_ticks(2);
            watch();
            if (game + 1 < games / 2) {
                engine.tap(piece::newgame);
                EXPECT_TRUE(until(Screen::main_menu));
            }
        }
        engine.tap(piece::ach);
        EXPECT_TRUE(until(Screen::achievements));
        for (int medal = 1; medal <= 12; ++medal) {
            engine.tap(piece::numbered::medalsx[static_cast<std::size_t>(medal - 1)]);
            EXPECT_TRUE(until(Screen::medal_detail));
            engine.tap(piece::ach2);
            EXPECT_TRUE(until(Screen::achievements));
        }
    }
    return written;
}

// Fits `text` to the piece at one and at two pixels per unit; a text that overflows, or
// fits only below the piece's smallest size, is a failure (the first twenty are told).
std::string placement(Screen screen, layout::Orientation o) {
    return std::string(screen_name(screen)) +
           (o == layout::Orientation::landscape ? " (landscape)" : "");
}

class FitCheck {
  public:
    explicit FitCheck(const FrontendAssets& a) : fonts_(a) {}

    void check(const layout::Piece& p, const std::string& text, std::string_view where) {
        for (double scale : {1.0, 2.0}) {
            const int w = static_cast<int>(p.rect.width * scale);
            const int h = static_cast<int>(p.rect.height * scale);
            const FittedText fitted = fit_text(text, *p.text, w, h, scale, fonts_);
            ++checked_;
            const bool ok = fitted.fits && fitted.pixel_size >= smallest_pixel_size(*p.text, scale);
            if (!ok && ++failures_ <= 20)
                ADD_FAILURE() << where << " " << p.name << " at " << scale << "x: \"" << text
                              << "\" does not fit (size " << fitted.pixel_size << ", "
                              << fitted.lines.size() << " lines, " << fitted.width << " x "
                              << fitted.height << " in " << w << " x " << h << ")";
        }
    }

    int checked() const { return checked_; }
    int failures() const { return failures_; }

  private:
    FontShelf fonts_;
    int checked_ = 0;
    int failures_ = 0;
};

TEST(ShippedTexts, EveryTextOfSeededGamesFitsItsPieceAtOneAndTwoPixelsPerUnit) {
    const Written written = texts_of_seeded_games(1000);
    FitCheck fit(assets());
    std::set<std::string> pieces;
    for (const auto& [where, texts] : written) {
        pieces.insert(where.second);
        for (layout::Orientation o : layout::kOrientations) {
            const layout::Piece* p =
                assets().layouts().oriented(o).piece(where.first, where.second);
            ASSERT_TRUE(p && p->text);
            for (const std::string& text : texts) {
                fit.check(*p, text, placement(where.first, o));
                // A question with no picture writes it larger in the picture's room.
                if (p->alone)
                    fit.check(*p->alone, text, placement(where.first, o));
            }
        }
    }
    EXPECT_EQ(fit.failures(), 0);
    // The walk reached the question, all four answers, the summary and the medal texts.
    for (std::string_view piece :
         {piece::QuestionXX_questiontexx, piece::ButtonA_Buttontext_AnswerText,
          piece::ButtonD_Buttontext_AnswerText, piece::line1, piece::line11,
          piece::displayxxx_displayit, piece::medaltitle_medaltitletextx_medaltitletexty,
          piece::medalsx12_medaltextxx_medaltext, piece::Olympics_olympicdate})
        EXPECT_TRUE(pieces.contains(std::string(piece))) << piece;
    const auto questions =
        written.find({Screen::game, std::string(piece::QuestionXX_questiontexx)});
    ASSERT_NE(questions, written.end());
    EXPECT_GT(questions->second.size(), 3000u);
    std::cout << fit.checked() << " texts fitted in " << pieces.size() << " pieces\n";
}

const layout::Piece& game_piece(std::string_view name,
                                layout::Orientation o = layout::Orientation::portrait) {
    const layout::Piece* p = assets().layouts().oriented(o).piece(Screen::game, name);
    if (!p || !p->text) {
        ADD_FAILURE() << "no text piece " << name << " on the game screen";
        std::abort();
    }
    return *p;
}

// Every text of the shipped catalogue that a button can show: every cell but the question
// columns of the general knowledge tables (the questions themselves), and the Roman numeral
// of every number asked.
std::set<std::string> answer_texts(const Catalogue& s) {
    const auto catalogue = nlohmann::json::parse(catalogue_to_json(s));
    const std::set<std::string> question_first = {"random", "randomwhat", "randommany",
                                                  "randomgen"};
    std::set<std::string> texts;
    const auto add = [&texts](const nlohmann::json& cell) {
        if (cell.is_string() && !cell.get<std::string>().empty())
            texts.insert(cell.get<std::string>());
    };
    for (const auto& [table, entries] : catalogue.items()) {
        if (!entries.is_array())
            continue;
        for (const auto& entry : entries) {
            if (!entry.is_array()) {
                add(entry);
                continue;
            }
            for (std::size_t cell = question_first.contains(table) ? 1 : 0; cell < entry.size();
                 ++cell)
                add(entry[cell]);
        }
    }
    for (int number = questions::kFirstRomanNumber; number <= questions::kLastRomanNumber; ++number)
        texts.insert(questions::roman_numeral(s, number));
    return texts;
}

TEST(ShippedTexts, EveryAnswerTheCatalogueCanOfferFitsEveryButton) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const std::set<std::string> texts = answer_texts(game.catalogue());
    // The longest names are in: a country, a landmark, a field of study's subject.
    for (const std::string& known :
         {game.catalogue().nation[1][0], game.catalogue().landmarkname[1],
          game.catalogue().studydescription[1]})
        EXPECT_TRUE(texts.contains(known)) << known;
    FitCheck fit(assets());
    for (layout::Orientation o : layout::kOrientations) {
        for (std::string_view button :
             {piece::ButtonA_Buttontext_AnswerText, piece::ButtonB_Buttontext_AnswerText,
              piece::ButtonC_Buttontext_AnswerText, piece::ButtonD_Buttontext_AnswerText}) {
            const layout::Piece& piece = game_piece(button, o);
            for (const std::string& text : texts)
                fit.check(piece, text, placement(Screen::game, o));
        }
    }
    EXPECT_EQ(fit.failures(), 0);
    EXPECT_GT(texts.size(), 3000u);
    std::cout << texts.size() << " answer texts, " << fit.checked() << " fits\n";
}

// Every wording of every question kind, filled from every row of its table.
std::set<std::string> question_texts(const Catalogue& tables) {
    std::set<std::string> texts = testing::every_filled_wording(tables);
    for (const std::string& text : texts)
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
    return texts;
}

// Every wording of every question kind, filled from every row of its table (the longest
// values with the rest), fits the question piece.
TEST(ShippedTexts, EveryWordingWithEveryValueThatFillsItFitsTheQuestion) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const std::set<std::string> texts = question_texts(game.catalogue());
    std::size_t longest = 0;
    for (const std::string& text : texts)
        longest = std::max(longest, text.size());
    FitCheck fit(assets());
    for (layout::Orientation o : layout::kOrientations) {
        const layout::Piece& piece = game_piece(piece::QuestionXX_questiontexx, o);
        ASSERT_TRUE(piece.alone) << "the question has a form for questions with no picture";
        for (const std::string& text : texts) {
            fit.check(piece, text, placement(Screen::game, o));
            fit.check(*piece.alone, text,
                      placement(Screen::game, o) + ", a question with no picture");
        }
    }
    EXPECT_EQ(fit.failures(), 0);
    EXPECT_GT(texts.size(), 5000u);
    std::cout << texts.size() << " question texts (longest " << longest << " characters), "
              << fit.checked() << " fits\n";
}

TEST(ShippedTexts, TheLayoutsOwnTextsAndTheAboutCreditsFit) {
    FontShelf fonts(assets());
    for (layout::Orientation o : layout::kOrientations) {
        for (Screen screen : kScreens) {
            for (const layout::Piece& p : assets().layouts().oriented(o).screen(screen).pieces) {
                if (!p.text || p.source != layout::Source::layout)
                    continue;
                for (double scale : {1.0, 2.0}) {
                    const int w = static_cast<int>(p.rect.width * scale);
                    const int h = static_cast<int>(p.rect.height * scale);
                    // A file's text is shown a page at a time.
                    const std::vector<std::string> pages =
                        p.text_file.empty() ? std::vector<std::string>{p.fixed_text}
                                            : paginate(assets().text_files().at(p.text_file),
                                                       *p.text, w, h, scale, fonts);
                    std::string joined;
                    layout::TextStyle style = *p.text;
                    if (!p.text_file.empty())
                        style.min_size = style.size;  // pages are drawn at the full size
                    for (const std::string& page : pages) {
                        const FittedText fitted = fit_text(page, style, w, h, scale, fonts);
                        EXPECT_TRUE(fitted.fits) << placement(screen, o) << " " << p.name << " at "
                                                 << scale << ": " << page;
                        if (!p.text_file.empty()) {
                            EXPECT_EQ(fitted.pixel_size, largest_pixel_size(*p.text, scale))
                                << "a page is drawn at the full size";
                        }
                        joined += page;
                    }
                    // Nothing is lost between the pages: every clause of every paragraph is on one.
                    if (!p.text_file.empty()) {
                        const std::string& whole = assets().text_files().at(p.text_file);
                        for (std::size_t at = 0; at < whole.size();) {
                            std::size_t end = std::min(
                                {whole.find('\n', at), whole.find("; ", at), whole.size()});
                            while (at < end && whole[at] == ' ')
                                ++at;
                            const std::string clause = whole.substr(at, end - at);
                            if (!clause.empty()) {
                                EXPECT_NE(joined.find(clause), std::string::npos) << clause;
                            }
                            at = end + 1;
                        }
                    }
                }
            }
        }
    }
}

// The fonts are checked against, and may be cut down to, the character set: every text the
// game can produce must be drawn from it.
TEST(ShownCharacters, EveryTextTheGameCanShowIsWrittenInTheCharacterSet) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const CharacterSet& characters = assets().characters();
    int checked = 0;
    const auto check = [&](const std::string& text, std::string_view where) {
        ++checked;
        const std::u32string missing = missing_characters(text, characters);
        EXPECT_TRUE(missing.empty()) << where << ": \"" << text << "\" has "
                                     << describe_character(missing.empty() ? 0 : missing[0]);
    };
    for (const auto& [where, texts] : texts_of_seeded_games(200)) {
        for (const std::string& text : texts)
            check(text, where.second);
    }
    for (const std::string& text : answer_texts(game.catalogue()))
        check(text, "answer");
    for (const std::string& text : question_texts(game.catalogue()))
        check(text, "question");
    for (Screen screen : kScreens) {
        for (const layout::Piece& p : assets().layouts().screen(screen).pieces) {
            if (p.text && p.source == layout::Source::layout)
                check(p.text_file.empty() ? p.fixed_text : assets().text_files().at(p.text_file),
                      p.name);
        }
    }
    EXPECT_GT(checked, 30000);
    // Beyond ASCII the set holds what the content writes, such as the degree sign and the
    // prime of the coordinates, and nothing of the line breaks.
    for (char32_t c : {U'°', U'′', U'é'})
        EXPECT_TRUE(characters.contains(c)) << describe_character(c);
    EXPECT_FALSE(characters.contains(U'\n'));
}

TEST(ShownCharacters, TheSetFollowsTheContentTheLayoutsAndTheirTextFiles) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    Catalogue catalogue = game.catalogue();
    TextFiles text_files = assets().text_files();
    const CharacterSet shipped = shown_characters(catalogue, assets().layouts(), text_files);
    EXPECT_EQ(shipped, assets().characters());
    for (char32_t c : {U'ő', U'✓', U'ŵ'})
        ASSERT_FALSE(shipped.contains(c)) << describe_character(c);
    catalogue.personfamous[5] += " ő";
    catalogue.worldcup[3][5] += "ŵ";
    ASSERT_FALSE(text_files.empty());
    text_files.begin()->second += "\n✓\t";
    const CharacterSet changed = shown_characters(catalogue, assets().layouts(), text_files);
    for (char32_t c : {U'ő', U'✓', U'ŵ'})
        EXPECT_TRUE(changed.contains(c)) << describe_character(c);
    EXPECT_EQ(changed.size(), shipped.size() + 3);
    EXPECT_EQ(utf8_text(changed).size(), utf8_text(shipped).size() + 2 + 3 + 2);
    EXPECT_EQ(missing_characters("Zürich ő ✓ ő \xff", shipped), U"ő✓\uFFFD");
}

// What a build script cuts the fonts down to is the set the window checks them against.
TEST(ShownCharacters, TheHeadlessProgramPrintsTheSetAsUtf8) {
    const auto [status, output] = testing::run_command(
        "\"" GLOBEQUIZ_SIM_BINARY "\" --characters --assets \"" GLOBEQUIZ_ASSETS_DIR "\"");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, utf8_text(assets().characters()) + "\n");
}

}  // namespace
}  // namespace globequiz::frontend
