/*
 * Carries calls from the game to JavaScript functions on the Emscripten Module object and brings
 * their yes-or-no or numeric answers back. Texts cross as C string pointers that UTF8ToString
 * turns into JavaScript strings during the call, so a short-lived buffer is enough. Between calls
 * nothing is kept here except the unfinished line of the test trace.
 */
#include "frontend/web/web_page.h"

#include <emscripten.h>

namespace globequiz::frontend::web {

void sync_records() {
    EM_ASM({ Module.globequizSync(); });
}

void show_mirror(const std::string& json) {
    EM_ASM({ Module.globequizMirror(UTF8ToString($0)); }, json.c_str());
}

void first_frame() {
    EM_ASM({ Module.globequizFirstFrame(); });
}

void closed() {
    EM_ASM({ Module.globequizClosed(); });
}

void failed(const std::string& message) {
    EM_ASM({ Module.globequizFailed(UTF8ToString($0)); }, message.c_str());
}

void frame_begun() {
    EM_ASM({ Module.globequizFrame(); });
}

void fetch_pictures(int scale) {
    EM_ASM({ Module.globequizFetchPictures($0); }, scale);
}

void want_pictures(const std::vector<std::filesystem::path>& files) {
    std::string lines;
    // Files a.webp and b.webp go over as one text with a newline between them; an empty list goes
    // over as an empty text.
    for (const std::filesystem::path& file : files) {
        if (!lines.empty())
            lines += '\n';
        lines += file.string();
    }
    EM_ASM({ Module.globequizWantPictures(UTF8ToString($0)); }, lines.c_str());
}

bool first_pictures_in() {
    return EM_ASM_INT({ return Module.globequizFirstPicturesIn() ? 1 : 0; }) != 0;
}

bool tables_in() {
    return EM_ASM_INT({ return Module.globequizTablesIn() ? 1 : 0; }) != 0;
}

void show_status(const std::string& text) {
    EM_ASM({ Module.globequizStatus(UTF8ToString($0)); }, text.c_str());
}

void mark(const char* name) {
    EM_ASM({ performance.mark("globequiz: " + UTF8ToString($0)); }, name);
}

int share(const std::string& text) {
    return EM_ASM_INT({ return Module.globequizShare(UTF8ToString($0)); }, text.c_str());
}

#ifdef GLOBEQUIZ_WEB_TEST
PageTraceBuffer::int_type PageTraceBuffer::overflow(int_type c) {
    // The end-of-file value carries no character, so it is answered with a value that is not eof,
    // which tells the stream that nothing failed.
    if (c == traits_type::eof())
        return traits_type::not_eof(c);
    if (c == '\n')
        flush_line();
    else
        line_.push_back(static_cast<char>(c));
    return c;
}

std::streamsize PageTraceBuffer::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n; ++i)
        overflow(traits_type::to_int_type(s[i]));
    return n;
}

void PageTraceBuffer::flush_line() {
    // A line has to be one whole JSON value, since JSON.parse throws on anything else.
    EM_ASM(
        {
            (window.globequizTrace = window.globequizTrace || [])
                .push(JSON.parse(UTF8ToString($0)));
        },
        line_.c_str());
    line_.clear();
}
#endif

}  // namespace globequiz::frontend::web
