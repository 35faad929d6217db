#include "catalogue/fairness.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"

namespace globequiz {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Names that share a place, either way round.
constexpr std::array<Pair, 2> kEquivalents{{
    // The 2026 Winter Games were held in Milan and in Cortina d'Ampezzo, host of 1956.
    {"Milan and Cortina d'Ampezzo", "Cortina d'Ampezzo"},
    {"Milan and Cortina d'Ampezzo", "Milan"},
}};

// A state of the past and the country its places belong to today: where the past name is
// right, today's is right too.
constexpr std::array<Pair, 2> kSuccessors{{
    // Munich (1972) is in Germany today, and the football association counts West
    // Germany's titles as Germany's.
    {"West Germany", "Germany"},
    // Moscow (1980) is in Russia today.
    {"Soviet Union", "Russia"},
}};

// States of the tables that did not always exist, with the years they did (a name may have
// several spans); a name not listed has always existed as far as the tables go.
struct Span {
    std::string_view state;
    int first;
    int last;
};
constexpr std::array<Span, 9> kStateSpans{{
    {"West Germany", 1949, 1990},  // joined with East Germany in October 1990
    {"Germany", 0, 1945},          // from 1949 to 1990 two states, West and East Germany
    {"Germany", 1990, 9999},
    {"Soviet Union", 1922, 1991},
    {"Russia", 0, 1922},  // within the Soviet Union from 1922 to 1991
    {"Russia", 1991, 9999},
    {"Yugoslavia", 1918, 1992},
    {"Czechoslovakia", 1918, 1992},
    {"Croatia", 1991, 9999},
}};

// Flags that look alike at the size of a phone's picture: identical, mirrored, or the same
// colours and layout with only a small emblem or shade between them.
// Chad is not among the flags today; its pairs stay listed for the day it is.
constexpr std::array<Pair, 34> kLookAlikeFlags{{
    {"Indonesia", "Monaco"},        // red over white, only the proportions differ
    {"Ireland", "Ivory Coast"},     // green, white, orange mirrored
    {"Netherlands", "Luxembourg"},  // red, white, blue; a lighter blue
    {"Australia", "New Zealand"},   // blue ensign with the Southern Cross
    {"Senegal", "Mali"},            // green, yellow, red; a small star
    {"Mali", "Guinea"},             // the same three colours mirrored
    {"Senegal", "Guinea"},
    {"Slovenia", "Slovakia"},  // white, blue, red with a small coat of arms
    {"Slovakia", "Russia"},
    {"Slovenia", "Russia"},
    {"Qatar", "Bahrain"},  // a serrated white band, maroon or red
    {"Egypt", "Iraq"},     // red, white, black with a small emblem or none
    {"Egypt", "Yemen"},
    {"Iraq", "Yemen"},
    {"Colombia", "Ecuador"},       // yellow, blue, red; a coat of arms
    {"Haiti", "Liechtenstein"},    // blue over red with a small emblem
    {"El Salvador", "Nicaragua"},  // blue, white, blue with a small emblem
    {"Honduras", "Nicaragua"},
    {"Honduras", "El Salvador"},
    {"Romania", "Moldova"},  // blue, yellow, red; an emblem or none
    {"Romania", "Andorra"},
    {"Andorra", "Moldova"},
    {"Chad", "Romania"},  // the same blue, yellow and red, a shade apart
    {"Chad", "Andorra"},
    {"Chad", "Moldova"},
    {"Norway", "Iceland"},    // a Nordic cross, red and blue swapped
    {"Cameroon", "Senegal"},  // green, red, yellow; a star on the middle band
    {"Cameroon", "Mali"},
    {"Cameroon", "Guinea"},
    {"Venezuela", "Ecuador"},  // yellow, blue, red in bands
    {"Venezuela", "Colombia"},
    {"Italy", "Mexico"},          // green, white, red; Mexico's emblem is small
    {"Netherlands", "Paraguay"},  // red, white, blue; Paraguay's emblem is small
    {"Tunisia", "Turkey"},        // a white crescent and star on red
}};

// Landmark pictures too much alike to tell apart: the same kind of sight drawn the same way.
constexpr std::array<Pair, 5> kLookAlikeLandmarks{{
    {"Niagara Falls", "Victoria Falls"},  // a wide curtain of falling water
    {"Niagara Falls", "Iguazu Falls"},
    {"Victoria Falls", "Iguazu Falls"},
    {"Mount Fuji", "Matterhorn"},     // one snow-capped peak standing alone
    {"Hagia Sophia", "Blue Mosque"},  // a great dome between minarets
}};

// Words of an answer that name nothing on their own.
constexpr std::array<std::string_view, 30> kCommonWords{
    "united", "republic", "south",  "north",   "east",    "west",     "central",    "city",
    "saint",  "great",    "island", "islands", "kingdom", "states",   "democratic", "union",
    "mount",  "river",    "falls",  "valley",  "region",  "northern", "southern",   "coast",
    "town",   "port",     "santa",  "santo",   "sint",    "and"};

// Endings that make an adjective or a longer name from a word or its stem.
constexpr std::array<std::string_view, 11> kEndings{"n",  "an", "ian", "i",   "ese", "ish",
                                                    "ia", "y",  "s",   "ans", "ians"};

// Adjectives that no ending gives.
constexpr std::array<Pair, 24> kAdjectives{{
    {"France", "French"},          {"Spain", "Spanish"},          {"Netherlands", "Dutch"},
    {"United Kingdom", "British"}, {"United Kingdom", "English"}, {"United Kingdom", "Scottish"},
    {"United Kingdom", "Welsh"},   {"United Kingdom", "UK"},      {"United States", "American"},
    {"United States", "US"},       {"Switzerland", "Swiss"},      {"Turkey", "Turkish"},
    {"Greece", "Greek"},           {"Ireland", "Irish"},          {"Poland", "Polish"},
    {"Sweden", "Swedish"},         {"Denmark", "Danish"},         {"Finland", "Finnish"},
    {"Norway", "Norwegian"},       {"Thailand", "Thai"},          {"Philippines", "Filipino"},
    {"Peru", "Peruvian"},          {"Argentina", "Argentine"},    {"Wales", "Welsh"},
}};

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The words of a text, lower case: runs of letters (any byte above ASCII counts as part of
// a letter) or of digits.
std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    const auto kind = [](unsigned char c) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80)
            return 1;
        return c >= '0' && c <= '9' ? 2 : 0;
    };
    int current = 0;
    for (const char ch : text) {
        const int k = kind(static_cast<unsigned char>(ch));
        if (k != current && !word.empty()) {
            words.push_back(lower(word));
            word.clear();
        }
        current = k;
        if (k != 0)
            word += ch;
    }
    if (!word.empty())
        words.push_back(lower(word));
    return words;
}

// The word without its last vowels, when three letters stay.
std::string_view stem(std::string_view word) {
    std::size_t end = word.size();
    while (end > 3 && std::string_view("aeiouy").find(word[end - 1]) != std::string_view::npos)
        --end;
    return word.substr(0, end);
}

// Whether `longer` is `base` or its stem with one of the endings.
bool extends(std::string_view longer, std::string_view base) {
    if (base.size() < 4)
        return false;
    for (std::string_view from : {base, stem(base)}) {
        if (longer.size() <= from.size() || longer.substr(0, from.size()) != from)
            continue;
        const std::string_view ending = longer.substr(from.size());
        for (std::string_view e : kEndings) {
            if (ending == e)
                return true;
        }
    }
    return false;
}

// A word spelt for comparing stems: the accented letters of the tables as their plain
// letters, and "z" as "s" (Brazil, Brasília).
std::string folded(std::string_view word) {
    static constexpr std::array<Pair, 16> kPlain{{{"á", "a"},
                                                  {"à", "a"},
                                                  {"â", "a"},
                                                  {"ã", "a"},
                                                  {"é", "e"},
                                                  {"è", "e"},
                                                  {"ê", "e"},
                                                  {"í", "i"},
                                                  {"ó", "o"},
                                                  {"ô", "o"},
                                                  {"õ", "o"},
                                                  {"ö", "o"},
                                                  {"ú", "u"},
                                                  {"ü", "u"},
                                                  {"ç", "c"},
                                                  {"z", "s"}}};
    std::string out;
    for (std::size_t at = 0; at < word.size();) {
        bool replaced = false;
        for (const Pair& p : kPlain) {
            if (word.substr(at).starts_with(p.first)) {
                out += p.second;
                at += p.first.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += word[at++];
    }
    return out;
}

bool vowel(char c) {
    return std::string_view("aeiouy").find(c) != std::string_view::npos;
}

// The consonants of a word after its first letter.
std::string consonants(std::string_view word) {
    std::string out;
    for (std::size_t at = 1; at < word.size(); ++at) {
        if (!vowel(word[at]))
            out += word[at];
    }
    return out;
}

// Whether two words grow from one stem, as a field of study and what it studies
// ("volcanoes", "volcanology"; "genes", "genetics"; "viruses", "virology"), a currency and
// its country ("boliviano", "Bolivia"; "afghani", "Afghanistan") or a capital and its country
// ("Brasília", "Brazil"; "Algiers", "Algeria"). Both words open with the same three letters
// and go on alike: five letters in common (vowels counting as alike after the third when both
// words have five or more), or four where the shorter word has at most one more letter than
// that once a plural "s" and its last vowels are taken off ("genes", "myths"), or consonants in
// the same order as far as the shorter word's at least three go.
bool shares_stem(std::string_view word_a, std::string_view word_b) {
    const std::string a = folded(word_a);
    const std::string b = folded(word_b);
    const std::string_view shorter = a.size() <= b.size() ? a : b;
    const std::string_view longer = a.size() <= b.size() ? b : a;
    if (shorter.size() < 4 || shorter.substr(0, 3) != longer.substr(0, 3))
        return false;
    const auto common_letters = [&](bool loose_vowels) {
        std::size_t common = 3;
        while (common < shorter.size() &&
               (shorter[common] == longer[common] ||
                (loose_vowels && vowel(shorter[common]) && vowel(longer[common]))))
            ++common;
        return common;
    };
    if (shorter.size() >= 5 && common_letters(true) >= 5)
        return true;
    std::string_view root = shorter;
    if (root.size() > 4 && root.ends_with('s'))
        root.remove_suffix(1);
    while (root.size() > 4 && vowel(root.back()))
        root.remove_suffix(1);
    const std::size_t common = common_letters(false);
    if (common >= 4 && common + 1 >= root.size())
        return true;
    const std::string ca = consonants(a);
    const std::string cb = consonants(b);
    const std::string_view fewer = ca.size() <= cb.size() ? ca : cb;
    const std::string_view more = ca.size() <= cb.size() ? cb : ca;
    return shorter.size() >= 5 && fewer.size() >= 3 && more.starts_with(fewer);
}

bool related_words(std::string_view a, std::string_view b) {
    return a == b || extends(a, b) || extends(b, a);
}

bool common_word(std::string_view word) {
    for (std::string_view w : kCommonWords) {
        if (w == word)
            return true;
    }
    return false;
}

// Whether the text holds `word` as a whole word, letter case counting.
bool has_exact_word(std::string_view text, std::string_view word) {
    const auto letter = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
    };
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end])))
            return true;
    }
    return false;
}

bool listed(std::string_view a, std::string_view b, const auto& pairs) {
    for (const Pair& p : pairs) {
        if ((p.first == a && p.second == b) || (p.first == b && p.second == a))
            return true;
    }
    return false;
}

// Calls `each` with every "/"-separated part of a text (the text itself when it has none).
template <typename Each>
bool any_part(std::string_view text, Each&& each) {
    for (;;) {
        const auto slash = text.find('/');
        if (each(text.substr(0, slash)))
            return true;
        if (slash == std::string_view::npos)
            return false;
        text.remove_prefix(slash + 1);
    }
}

}  // namespace

bool same_answer(std::string_view shown, std::string_view correct) {
    if (shown == correct)
        return true;
    return any_part(shown, [&](std::string_view s) {
        return any_part(correct, [&](std::string_view c) {
            if (s == c || listed(s, c, kEquivalents))
                return true;
            for (const Pair& p : kSuccessors) {
                if (p.first == c && p.second == s)
                    return true;
            }
            return false;
        });
    });
}

bool existed_in(std::string_view country, int year) {
    bool listed = false;
    for (const Span& span : kStateSpans) {
        if (span.state != country)
            continue;
        if (year >= span.first && year <= span.last)
            return true;
        listed = true;
    }
    return !listed;
}

bool flags_look_alike(std::string_view a, std::string_view b) {
    return listed(a, b, kLookAlikeFlags);
}

bool landmarks_look_alike(std::string_view a, std::string_view b) {
    return listed(a, b, kLookAlikeLandmarks);
}

bool gives_away(std::string_view text, std::string_view answer) {
    const std::vector<std::string> text_words = words_of(text);
    return any_part(answer, [&](std::string_view part) {
        for (const Pair& p : kAdjectives) {
            if (p.first == part && has_exact_word(text, p.second))
                return true;
        }
        for (const std::string& word : words_of(part)) {
            const bool digits = word[0] >= '0' && word[0] <= '9';
            if (common_word(word) || (!digits && word.size() < 4))
                continue;
            for (const std::string& t : text_words) {
                if (digits ? t == word : related_words(t, word))
                    return true;
            }
        }
        return false;
    });
}

bool named_alike(std::string_view text, std::string_view answer) {
    if (gives_away(text, answer))
        return true;
    const std::vector<std::string> text_words = words_of(text);
    return any_part(answer, [&](std::string_view part) {
        for (const std::string& word : words_of(part)) {
            if (common_word(word))
                continue;
            for (const std::string& t : text_words) {
                if (!common_word(t) && shares_stem(t, word))
                    return true;
            }
        }
        return false;
    });
}

bool has_city_named(const Catalogue& c, std::string_view city, std::string_view country) {
    for (std::size_t r = 1; r < c.coordcities.size(); ++r) {
        if (c.coordcities[r] == city && c.coordcountries[r] == country)
            return true;
    }
    for (std::size_t r = 1; r < c.homonymcity.size(); ++r) {
        if (c.homonymcity[r] == city && c.homonymcountry[r] == country)
            return true;
    }
    return false;
}

bool also_right(const Catalogue& c, std::string_view column, std::string_view row,
                std::string_view answer) {
    for (std::size_t r = 1; r < c.alsorightrow.size(); ++r) {
        if (c.alsorightrow[r] == row && c.alsorightanswer[r] == answer &&
            c.alsorightcolumn[r] == column) {
            return true;
        }
    }
    return false;
}

}  // namespace globequiz
