#include "shell/view.h"

namespace globequiz {

Piece& View::operator[](std::string_view name) {
    ++revision_;
    auto it = pieces_.find(name);
    if (it == pieces_.end())
        it = pieces_.emplace(std::string(name), Entry{}).first;
    it->second.written = revision_;
    return it->second.piece;
}

std::vector<std::string_view> View::written_since(std::uint64_t revision) const {
    std::vector<std::string_view> names;
    for (const auto& [name, entry] : pieces_) {
        if (entry.written > revision)
            names.push_back(name);
    }
    return names;
}

const Piece& View::get(std::string_view name) const {
    static const Piece untouched{};
    auto it = pieces_.find(name);
    return it == pieces_.end() ? untouched : it->second.piece;
}

void View::move_to(std::string_view name, double x, double y) {
    Piece& piece = (*this)[name];
    piece.x = x;
    piece.y = y;
    piece.moved = true;
}

void View::set_fill(std::string_view name, double share) {
    (*this)[name].fill = share < 0 ? 0 : share > 1 ? 1 : share;
}

void View::play(std::string_view name, int from_picture) {
    Piece& piece = (*this)[name];
    piece.picture = from_picture;
    ++piece.plays;
}

}  // namespace globequiz
