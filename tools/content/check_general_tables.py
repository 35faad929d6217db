#!/usr/bin/env python3
"""Checks the hand-curated sports, study and general-knowledge tables.

Usage: python3 tools/content/check_general_tables.py [REPO_ROOT]

Reads the tables under assets/content/ and the canonical country names in
tools/content/country_names.tsv (plus the nation table, when it exists), and
prints one line per problem as "file:line: message". Exits 1 when any problem
is found, 0 otherwise.

What is checked:
- file form: UTF-8, LF line endings, the exact header, the exact row count,
  no blank lines, the right number of cells, no empty source, no leading or
  trailing spaces in any value;
- World Cup: distinct four-digit years, at least four distinct years, hosts
  and winners, decimal scores, winner's score not below the runner-up's;
- Olympics: rows 1-26 Summer and 27-46 Winter years, each group strictly
  chronological;
- studies: names and descriptions distinct, both beginning with a lower-case
  letter;
- random: the kind counts, distinct items;
- randomwhat: distinct questions, short answers;
- randommany: decimal answers and bounds, and for every row at least three
  distinct other answers, different from its own, whose leading-digit number
  lies within the row's bounds;
- randomgen: a question mark, four distinct answers;
- planets: the eight planets in order, "x" for the Earth, six distinct counts;
- Roman numerals: the standard digit forms, and joined numerals that read
  back to their numbers from 1 to 4999;
- every host, winner, runner-up, Olympic host country and "random" home is a
  canonical country name or one of the listed exceptions.
"""

import os
import re
import sys
from collections import Counter

# Names that are not current sovereign states but are the right answer for
# the row they stand in; each is used on purpose.
COUNTRY_EXCEPTIONS = {
    "England": "the England team, and host of the 1966 World Cup; a country of the United Kingdom",
    "West Germany": "the West German team and state, 1949-1990",
    "Soviet Union": "host of the 1980 Summer Games",
    "Yugoslavia": "host of the 1984 Winter Games",
    "Czechoslovakia": "runner-up of the 1962 World Cup",
}

PLANETS = ["Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"]
SUMMER_YEARS = [1912, 1920, 1924, 1928, 1932, 1936] + list(range(1948, 2025, 4))
WINTER_YEARS = list(range(1952, 1993, 4)) + list(range(1994, 2027, 4))

TABLES = {
    "worldcup.tsv": (["year", "host", "winner", "winnerscore", "runnerupscore", "runnerup", "source"], 19),
    "olympics.tsv": (["olympicdate", "olympiccityname", "olympiccountryname", "source"], 46),
    "studies.tsv": (["studyname", "studydescription", "source"], 101),
    "random.tsv": (["kind", "item", "home", "source"], 31),
    "randomwhat.tsv": (["question", "answer", "source"], 83),
    "randommany.tsv": (["question", "answer", "low", "high", "source"], 45),
    "randomgen.tsv": (["question", "answer", "wrong1", "wrong2", "wrong3", "source"], 44),
    "planets.tsv": (["planet", "moons", "source"], 8),
    "roman.tsv": (["digit", "roman1000", "roman100", "roman10", "roman1"], 10),
}


class Checker:
    def __init__(self, root):
        self.root = root
        self.problems = []

    def problem(self, name, line, message):
        self.problems.append(f"assets/content/{name}:{line}: {message}")

    def read_table(self, name, header, rows):
        """Returns the data rows as lists of cells (row k at index k-1), or None."""
        path = os.path.join(self.root, "assets", "content", name)
        try:
            raw = open(path, "rb").read()
        except OSError as e:
            self.problem(name, 0, f"cannot read: {e.strerror}")
            return None
        try:
            text = raw.decode("utf-8")
        except UnicodeDecodeError as e:
            self.problem(name, 0, f"not UTF-8: {e}")
            return None
        if "\r" in text:
            self.problem(name, 0, "has CR characters; lines must end with LF only")
        if text.startswith("\ufeff"):
            self.problem(name, 1, "starts with a byte-order mark")
        if not text.endswith("\n"):
            self.problem(name, 0, "last line does not end with LF")
        lines = text.split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        if not lines or lines[0].split("\t") != header:
            self.problem(name, 1, f"header must be {chr(9).join(header)!r}")
        data = lines[1:]
        if len(data) != rows:
            self.problem(name, 0, f"has {len(data)} data rows, expected {rows}")
        result = []
        for i, line in enumerate(data, start=2):
            cells = line.split("\t")
            if line.strip() == "":
                self.problem(name, i, "blank line")
            if len(cells) != len(header):
                self.problem(name, i, f"has {len(cells)} cells, expected {len(header)}")
                cells = (cells + [""] * len(header))[: len(header)]
            for col, cell in zip(header, cells):
                if cell != cell.strip():
                    self.problem(name, i, f"{col} {cell!r} has leading or trailing spaces")
            if "source" in header:
                src = cells[header.index("source")]
                if not src.startswith("https://"):
                    self.problem(name, i, f"source {src!r} is not an https address")
            result.append(cells)
        return result

    def country_names(self):
        names = set()
        path = os.path.join(self.root, "tools", "content", "country_names.tsv")
        try:
            lines = open(path, encoding="utf-8").read().splitlines()
        except OSError as e:
            self.problems.append(f"tools/content/country_names.tsv:0: cannot read: {e.strerror}")
            return names
        for line in lines[1:]:
            cells = line.split("\t")
            if len(cells) >= 2 and cells[1]:
                names.add(cells[1])
        return names

    def nation_names(self):
        path = os.path.join(self.root, "assets", "content", "nations.tsv")
        if not os.path.exists(path):
            return set()
        lines = open(path, encoding="utf-8").read().splitlines()
        if not lines:
            return set()
        header = lines[0].split("\t")
        col = header.index("name") if "name" in header else 0
        return {line.split("\t")[col] for line in lines[1:] if line}

    def check_country(self, name, line, what, value, canonical):
        if value in canonical or value in COUNTRY_EXCEPTIONS:
            return
        self.problem(name, line, f"{what} {value!r} is neither a canonical country name nor a listed exception")

    def distinct(self, name, rows, col, what):
        seen = {}
        for i, r in enumerate(rows, start=2):
            v = r[col]
            if v in seen:
                self.problem(name, i, f"{what} {v!r} repeats line {seen[v]}")
            else:
                seen[v] = i

    # ---- per table -------------------------------------------------------

    def worldcup(self, rows, canonical):
        n = "worldcup.tsv"
        self.distinct(n, rows, 0, "year")
        for i, r in enumerate(rows, start=2):
            year, host, winner, ws, rs, runner, _ = r
            if not re.fullmatch(r"\d{4}", year):
                self.problem(n, i, f"year {year!r} is not four digits")
            for part in host.split("/"):
                self.check_country(n, i, "host", part, canonical)
            self.check_country(n, i, "winner", winner, canonical)
            self.check_country(n, i, "runner-up", runner, canonical)
            if winner == runner:
                self.problem(n, i, "winner and runner-up are the same")
            if not (ws.isdigit() and rs.isdigit()):
                self.problem(n, i, f"scores {ws!r} and {rs!r} must be decimal texts")
            elif int(ws) < int(rs):
                self.problem(n, i, f"winner's score {ws} is below the runner-up's {rs}")
        for col, what in ((0, "years"), (1, "hosts"), (2, "winners")):
            count = len({r[col] for r in rows})
            if count < 4:
                self.problem(n, 0, f"only {count} distinct {what}; at least 4 are needed")

    def olympics(self, rows, canonical):
        n = "olympics.tsv"
        years = [r[0] for r in rows]
        for i, r in enumerate(rows, start=2):
            if not re.fullmatch(r"\d{4}", r[0]):
                self.problem(n, i, f"year {r[0]!r} is not four digits")
            self.check_country(n, i, "host country", r[2], canonical)
            if not r[1]:
                self.problem(n, i, "empty host city")
        expected = [str(y) for y in SUMMER_YEARS[-26:] + WINTER_YEARS[-20:]]
        for i, (got, want) in enumerate(zip(years, expected), start=2):
            if got != want:
                group = "Summer" if i - 1 <= 26 else "Winter"
                self.problem(n, i, f"year {got} where the {group} Games of {want} belong")

    def studies(self, rows):
        n = "studies.tsv"
        self.distinct(n, rows, 0, "study name")
        self.distinct(n, rows, 1, "study description")
        for i, r in enumerate(rows, start=2):
            for col, what in ((0, "name"), (1, "description")):
                if not r[col] or not r[col][0].islower():
                    self.problem(n, i, f"{what} {r[col]!r} must begin with a lower-case letter")

    def random(self, rows, canonical):
        n = "random.tsv"
        want = {"Creature": 8, "Company": 18, "Martial art": 5}
        kinds = Counter(r[0] for r in rows)
        for i, r in enumerate(rows, start=2):
            if r[0] not in want:
                self.problem(n, i, f"kind {r[0]!r} is not one of {sorted(want)}")
            self.check_country(n, i, "home", r[2], canonical)
        for kind, count in want.items():
            if kinds[kind] != count:
                self.problem(n, 0, f"{kinds[kind]} rows of kind {kind!r}, expected {count}")
        self.distinct(n, rows, 1, "item")

    def randomwhat(self, rows):
        n = "randomwhat.tsv"
        self.distinct(n, rows, 0, "question")
        for i, r in enumerate(rows, start=2):
            q, a = r[0], r[1]
            if not re.match(r"(is|are) \S", q):
                self.problem(n, i, f"question {q!r} must begin with 'is' or 'are'")
            if q.endswith("?"):
                self.problem(n, i, "question must not carry its question mark")
            if len(a) > 40:
                self.problem(n, i, f"answer {a!r} is {len(a)} characters, longer than 40")

    @staticmethod
    def leading_number(text):
        m = re.match(r" *(\d+)", text)
        return int(m.group(1)) if m else None

    def randommany(self, rows):
        n = "randommany.tsv"
        self.distinct(n, rows, 0, "question")
        nums = []
        for i, r in enumerate(rows, start=2):
            q, a, lo, hi = r[0], r[1], r[2], r[3]
            if q.endswith("?"):
                self.problem(n, i, "question must not carry its question mark")
            if not re.fullmatch(r"\d{1,3}(,\d{3})*|\d+", a):
                self.problem(n, i, f"answer {a!r} is not a decimal text")
            for what, v in (("low", lo), ("high", hi)):
                if not v.isdigit():
                    self.problem(n, i, f"{what} bound {v!r} is not a decimal text")
            nums.append((self.leading_number(a), self.leading_number(lo), self.leading_number(hi)))
        for i, (r, (num, lo, hi)) in enumerate(zip(rows, nums), start=2):
            if None in (num, lo, hi):
                continue
            if not lo <= hi:
                self.problem(n, i, f"low bound {lo} is above high bound {hi}")
            # the answer itself is normally inside its own bounds, so the bounds are not a giveaway
            if not lo <= num <= hi:
                self.problem(n, i, f"answer {num} lies outside its own bounds {lo}..{hi}")
            others = {
                other[1]
                for j, (other, (onum, _, _)) in enumerate(zip(rows, nums), start=2)
                if j != i and other[1] != r[1] and onum is not None and lo <= onum <= hi
            }
            if len(others) < 3:
                self.problem(n, i, f"only {len(others)} distinct other answers within {lo}..{hi}: {sorted(others)}")

    def randomgen(self, rows):
        n = "randomgen.tsv"
        self.distinct(n, rows, 0, "question")
        for i, r in enumerate(rows, start=2):
            if not r[0].endswith("?"):
                self.problem(n, i, "question must end with its question mark")
            answers = r[1:5]
            if len(set(answers)) != 4:
                self.problem(n, i, f"the four answers are not distinct: {answers}")
            elif len({a.casefold() for a in answers}) != 4:
                self.problem(n, i, f"two answers differ only in case: {answers}")
            if any(not a for a in answers):
                self.problem(n, i, "an answer is empty")

    def planets(self, rows):
        n = "planets.tsv"
        names = [r[0] for r in rows]
        if names != PLANETS:
            self.problem(n, 0, f"planets must be {PLANETS}, in that order")
        counts = []
        for i, r in enumerate(rows, start=2):
            if r[0] == "Earth":
                if r[1] != "x":
                    self.problem(n, i, "the Earth's row must hold 'x'")
            elif not r[1].isdigit():
                self.problem(n, i, f"moon count {r[1]!r} is not a decimal text")
            else:
                counts.append(r[1])
        if len(set(counts)) < 6:
            self.problem(n, 0, f"only {len(set(counts))} distinct moon counts; at least 6 are needed")

    @staticmethod
    def roman_value(numeral):
        values = {"I": 1, "V": 5, "X": 10, "L": 50, "C": 100, "D": 500, "M": 1000}
        total = 0
        for k, ch in enumerate(numeral):
            v = values[ch]
            if k + 1 < len(numeral) and values[numeral[k + 1]] > v:
                total -= v
            else:
                total += v
        return total

    def roman(self, rows):
        n = "roman.tsv"

        def forms(one, five, ten):
            return ["", one, one * 2, one * 3, one + five, five, five + one, five + one * 2, five + one * 3, one + ten]

        want = {
            1: ["", "M", "MM", "MMM", "MMMM", "", "", "", "", ""],
            2: forms("C", "D", "M"),
            3: forms("X", "L", "C"),
            4: forms("I", "V", "X"),
        }
        for i, r in enumerate(rows, start=2):
            if r[0] != str(i - 2):
                self.problem(n, i, f"digit {r[0]!r} where {i - 2} belongs")
                continue
            d = i - 2
            for col in range(1, 5):
                if r[col] != want[col][d]:
                    self.problem(n, i, f"{TABLES[n][0][col]} for digit {d} is {r[col]!r}, expected {want[col][d]!r}")
        if len(rows) == 10:
            for number in range(1, 5000):
                d = f"{number:04d}"
                numeral = rows[int(d[0])][1] + rows[int(d[1])][2] + rows[int(d[2])][3] + rows[int(d[3])][4]
                if not numeral or set(numeral) - set("IVXLCDM") or self.roman_value(numeral) != number:
                    self.problem(n, 0, f"{number} joins to {numeral!r}, which does not read back as {number}")
                    break

    def run(self):
        canonical = self.country_names() | self.nation_names()
        tables = {}
        read_problems = {}
        for name, (header, rows) in TABLES.items():
            before = len(self.problems)
            tables[name] = self.read_table(name, header, rows)
            read_problems[name] = len(self.problems) - before
        checks = {
            "worldcup.tsv": lambda t: self.worldcup(t, canonical),
            "olympics.tsv": lambda t: self.olympics(t, canonical),
            "studies.tsv": self.studies,
            "random.tsv": lambda t: self.random(t, canonical),
            "randomwhat.tsv": self.randomwhat,
            "randommany.tsv": self.randommany,
            "randomgen.tsv": self.randomgen,
            "planets.tsv": self.planets,
            "roman.tsv": self.roman,
        }
        for name, check in checks.items():
            before = len(self.problems)
            if tables[name] is not None:
                check(tables[name])
            found = len(self.problems) - before + read_problems[name]
            status = "ok" if found == 0 else f"{found} problem(s)"
            rows = len(tables[name]) if tables[name] is not None else 0
            print(f"{name}: {rows} rows, {status}")
        used = set()
        for name, cols in (("worldcup.tsv", (1, 2, 5)), ("olympics.tsv", (2,)), ("random.tsv", (2,))):
            for r in tables[name] or []:
                for c in cols:
                    used.update(r[c].split("/"))
        for exc in sorted(used & set(COUNTRY_EXCEPTIONS)):
            print(f"exception in use: {exc} ({COUNTRY_EXCEPTIONS[exc]})")
        for p in self.problems:
            print(p)
        return 1 if self.problems else 0


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    sys.exit(Checker(os.path.normpath(root)).run())


if __name__ == "__main__":
    main()
