#pragma once

#include <filesystem>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

// The browser build's side of the page around it (tools/web/site/page.js): what the game
// tells the page, and the folders the page prepares before the game starts.
namespace globequiz::frontend::web {

// The records folder, kept in IndexedDB by the page.
inline constexpr std::string_view kStoreFolder = "/store";
// The settings file served beside the page, and the settings given as URL parameters, both
// as the page wrote them before start.
inline constexpr std::string_view kSettingsFile = "/config/settings.json";
inline constexpr std::string_view kUrlSettingsFile = "/config/url-settings.json";
// Where the assets are packed.
inline constexpr std::string_view kAssetsFolder = "/assets";

// Copies the records folder to IndexedDB now; a copy asked for while one runs follows it.
void sync_records();
// The description of the screen for the accessible mirror (mirror_json).
void show_mirror(const std::string& json);
// The first frame has been presented.
void first_frame();
// The player closed the game: the page syncs the records, takes the game's screen away and
// says it may be left, with a control that starts the game again.
void closed();
// The game cannot go on: the page shows why.
void failed(const std::string& message);
// A frame of the game begins: the page asks for the picture packs due, which it does
// only from the game's frames.
void frame_begun();
// Asks the page for the pictures of scale 1 or 2 (most of them come after start-up); the
// page writes them under kAssetsFolder a pack at a time and calls
// globequiz_pictures_arrived(scale, complete) after each, complete once all are in.
// Asking again for a scale asked for before does nothing.
void fetch_pictures(int scale);
// The picture files the game waits for now, in the order it draws them: the page fetches
// the packs that hold them before any other.
void want_pictures(const std::vector<std::filesystem::path>& files);
// Whether the first screens' pictures, and the tables, are in: the page brings them after
// the core pack, while the game reads its assets and opens its window. The game starts
// once the pictures are there, and takes its first tick, which reads the tables, once they
// are too.
bool first_pictures_in();
bool tables_in();
// A short word the page shows over the game ("" for none).
void show_status(const std::string& text);
// Marks a step of the start on the browser's performance timeline ("globequiz: NAME"), so
// that a profile or the network benchmark shows where the start's time goes.
void mark(const char* name);
// Hands a text to the browser's share sheet where it has one (1), else to the clipboard (2);
// 0 when neither took it.
int share(const std::string& text);

#ifdef GLOBEQUIZ_WEB_TEST
// A stream buffer that hands every line written to it to the page's trace
// (window.globequizTrace, an array of the parsed JSON lines). Only in the build for the
// browser tests: a player's page has no trace.
class PageTraceBuffer final : public std::streambuf {
  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

  private:
    void flush_line();
    std::string line_;
};
#endif

}  // namespace globequiz::frontend::web
