#include "catalogue/tsv.h"

#include <algorithm>
#include <cstdio>

namespace globequiz::tsv {

namespace {

// Far above any content table; keeps cell offsets within 32 bits.
constexpr std::size_t kLargestFile = std::size_t{64} << 20;

}  // namespace

std::size_t utf8_sequence(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const auto continuation = [&](std::size_t k) {
        return at + k < text.size() && (byte(k) & 0xC0) == 0x80;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2))
            return 0;
        if (lead == 0xE0 && byte(1) < 0xA0)
            return 0;  // overlong
        if (lead == 0xED && byte(1) >= 0xA0)
            return 0;  // surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3))
            return 0;
        if (lead == 0xF0 && byte(1) < 0x90)
            return 0;  // overlong
        if (lead == 0xF4 && byte(1) >= 0x90)
            return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

std::optional<char32_t> utf8_code_point(std::string_view text, std::size_t at,
                                        std::size_t& length) {
    length = utf8_sequence(text, at);
    if (length == 0) {
        length = 1;
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    if (length == 1)
        return lead;
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        value = (value << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    return value;
}

namespace {

std::optional<std::string> encoding_problem(std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        const auto c = static_cast<unsigned char>(line[at]);
        if (c == '\r')
            return "carriage return (CR) character: lines must end in LF alone";
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "%02X", c);
            return std::string("control character U+00") + code;
        }
        const std::size_t length = utf8_sequence(line, at);
        if (length == 0)
            return "invalid UTF-8 at byte " + std::to_string(at + 1) + " of the line";
        at += length;
    }
    return std::nullopt;
}

bool starts_with_space(std::string_view cell) {
    return cell.starts_with(' ') || cell.starts_with("\u00A0");
}

bool ends_with_space(std::string_view cell) {
    return cell.ends_with(' ') || cell.ends_with("\u00A0");
}

std::string column_list(std::span<const ColumnSpec> columns) {
    std::string list;
    for (const ColumnSpec& column : columns) {
        if (!list.empty())
            list += ", ";
        list += column.name;
    }
    return list;
}

std::string quoted_list(std::string_view header) {
    std::string list;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = header.find('\t', start);
        if (!list.empty())
            list += ", ";
        list += header.substr(start, tab - start);
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    return list;
}

Problem row_count_problem(int data_lines, int rows) {
    return Problem{0, "the file has " + std::to_string(data_lines) +
                          (data_lines == 1 ? " row" : " rows") + " where the game expects " +
                          std::to_string(rows)};
}

bool header_matches(std::string_view header, std::span<const ColumnSpec> columns) {
    std::size_t start = 0;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const std::size_t tab = header.find('\t', start);
        const bool last = k + 1 == columns.size();
        if (last != (tab == std::string_view::npos))
            return false;
        if (header.substr(start, tab - start) != columns[k].name)
            return false;
        start = tab + 1;
    }
    return true;
}

}  // namespace

std::string_view Table::cell(int row, int column) const {
    const Span& span = cells_.at(static_cast<std::size_t>((row - 1) * columns_ + column));
    return std::string_view(text_).substr(span.begin, span.size);
}

std::string shown_cell(std::string_view cell) {
    if (cell.size() <= kLongestShownCell)
        return std::string(cell);
    // Cut at a character boundary, so that the message stays valid UTF-8.
    std::size_t cut = 0;
    for (std::size_t at = 0; at < cell.size();) {
        const std::size_t length = std::max<std::size_t>(1, utf8_sequence(cell, at));
        if (at + length > kLongestShownCell - 20)
            break;
        at += length;
        cut = at;
    }
    return std::string(cell.substr(0, cut)) + "... (" + std::to_string(cell.size()) + " bytes)";
}

std::optional<Problem> parse(std::string text, std::span<const ColumnSpec> columns, int rows,
                             Table& table) {
    table = Table{};
    if (text.size() > kLargestFile)
        return Problem{0, "the file is too large to be a table"};
    if (text.empty())
        return Problem{0, "the file is empty"};
    if (text.starts_with("\xEF\xBB\xBF")) {
        return Problem{1, "the file starts with a byte order mark; save it as UTF-8 without one"};
    }
    const std::string_view all(text);
    std::vector<Table::Span> cells;
    cells.reserve(static_cast<std::size_t>(rows > 0 ? rows : 0) * columns.size());
    int line = 0;
    int data_lines = 0;
    for (std::size_t start = 0; start < all.size();) {
        ++line;
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        const std::string_view content = all.substr(start, end - start);
        const std::size_t line_start = start;
        start = end + 1;

        if (auto problem = encoding_problem(content))
            return Problem{line, std::move(*problem)};
        if (line == 1) {
            if (!header_matches(content, columns)) {
                return Problem{1, "the header names the columns " + quoted_list(content) +
                                      "; expected " + column_list(columns) +
                                      ", tab-separated, in this order"};
            }
            continue;
        }
        if (content.empty())
            return Problem{line, "blank line"};
        ++data_lines;
        if (data_lines > rows) {
            // Counts the lines left, so that the message gives the file's own count.
            for (std::size_t at = start; at < all.size(); ++data_lines) {
                const std::size_t next = all.find('\n', at);
                at = next == std::string_view::npos ? all.size() : next + 1;
            }
            return row_count_problem(data_lines, rows);
        }
        // The cells are counted before any is looked at: a missing or extra tab is a count,
        // not an empty or misplaced cell.
        std::size_t found = 1;
        for (char c : content)
            found += c == '\t' ? 1 : 0;
        if (found != columns.size()) {
            return Problem{line, std::to_string(found) + (found == 1 ? " cell, " : " cells, ") +
                                     std::to_string(columns.size()) + " expected (" +
                                     column_list(columns) + ")"};
        }
        std::size_t cell_start = 0;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            std::size_t tab = content.find('\t', cell_start);
            const bool last = k + 1 == columns.size();
            if (last)
                tab = content.size();
            const std::string_view cell = content.substr(cell_start, tab - cell_start);
            const std::string name(columns[k].name);
            if (cell.empty() && !columns[k].may_be_empty)
                return Problem{line, name + " is empty"};
            if (cell.size() > kLongestCell) {
                return Problem{line, name + " \"" + shown_cell(cell) + "\" is longer than the " +
                                         std::to_string(kLongestCell) + " bytes a cell may hold"};
            }
            if (starts_with_space(cell))
                return Problem{line, name + " \"" + shown_cell(cell) + "\" starts with a space"};
            if (ends_with_space(cell))
                return Problem{line, name + " \"" + shown_cell(cell) + "\" ends with a space"};
            cells.push_back({static_cast<std::uint32_t>(line_start + cell_start),
                             static_cast<std::uint32_t>(cell.size())});
            cell_start = tab + 1;
        }
    }
    if (data_lines < rows)
        return row_count_problem(data_lines, rows);
    table.text_ = std::move(text);
    table.cells_ = std::move(cells);
    table.rows_ = rows;
    table.columns_ = static_cast<int>(columns.size());
    return std::nullopt;
}

}  // namespace globequiz::tsv
