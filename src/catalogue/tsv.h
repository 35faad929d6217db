#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The content tables' file form: UTF-8, tab-separated, LF line ends, one header line that
// names the columns in order, then exactly one data line per row (row k is data line k).
namespace globequiz::tsv {

struct ColumnSpec {
    std::string_view name;
    // Whether a cell of this column may be the empty text; every other cell must hold one.
    bool may_be_empty = false;
};

// What is wrong with a file: the 1-based line (the header is line 1), 0 for the file as a
// whole.
struct Problem {
    int line = 0;
    std::string message;
};

// A table read from its file: rows 1..rows(), cells 0..columns()-1. It keeps the file's
// text, so cells stay valid for as long as the table lives, moves included.
class Table {
  public:
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    std::string_view cell(int row, int column) const;
    // The file line that holds a row.
    static int line_of(int row) { return row + 1; }

  private:
    friend std::optional<Problem> parse(std::string text, std::span<const ColumnSpec> columns,
                                        int rows, Table& table);
    struct Span {
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
    };
    std::string text_;
    std::vector<Span> cells_;
    int rows_ = 0;
    int columns_ = 0;
};

// Reads `text` as a table with exactly these columns and `rows` data lines into `table`.
// Refuses, naming the first offending line: a byte order mark, invalid UTF-8, a carriage
// return or other control character, a header other than the column names, a blank line, a
// line with another number of cells, a cell that starts or ends with a space, an empty cell
// in a column that needs a value, a cell longer than kLongestCell. Refuses more or fewer data lines
// than `rows`, for the file as a whole, giving both counts. A missing line end after the last line
// is accepted.
std::optional<Problem> parse(std::string text, std::span<const ColumnSpec> columns, int rows,
                             Table& table);

// The longest cell a table may hold, in bytes: ten times the longest text any real row has
// (a question of the general knowledge tables, or a source), and still shown whole by
// every piece a cell can reach.
inline constexpr std::size_t kLongestCell = 1000;

// A cell as a message shows it: whole up to kLongestShownCell bytes, else its start and its
// length, so that a runaway cell cannot bury the message.
inline constexpr std::size_t kLongestShownCell = 80;
std::string shown_cell(std::string_view cell);

// The length of the valid UTF-8 sequence that starts at byte `at` (1 to 4), or 0.
std::size_t utf8_sequence(std::string_view text, std::size_t at);

// The code point of the valid UTF-8 sequence that starts at byte `at`, with its length in
// `length`; nothing (and a length of 1) for an invalid one.
std::optional<char32_t> utf8_code_point(std::string_view text, std::size_t at, std::size_t& length);

}  // namespace globequiz::tsv
