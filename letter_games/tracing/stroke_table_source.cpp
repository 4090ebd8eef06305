#include "letter_games/tracing/stroke_table_source.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/files/files.h"

namespace lt {
namespace {

constexpr std::string_view table_open = "table = {";
constexpr int line_limit = 100;
// Positions, depths and fractions all lie far inside this.
constexpr double max_value = 1e6;

// The walks by their one-letter codes in the file.
struct WalkCode {
    const char* code;
    std::string_view walk;
};
constexpr WalkCode walk_codes[] = {
    {"F", walk_full_face}, {"R", walk_right}, {"L", walk_left}, {"B", walk_back}};
constexpr const char* color_names[] = {"yellow", "green", "purple", "red"};

// A brace tree: a list of items, or one token (a number, a name or a quoted text).
struct Node {
    bool list = false;
    std::string token;
    std::vector<Node> items;
};

class Parser {
public:
    explicit Parser(std::string_view text, std::size_t pos) : text_(text), pos_(pos) {}

    // Parses the list that opens at the current "{".
    bool list(Node& out, std::string& error, int depth = 0) {
        skip();
        if (depth > 8 || pos_ >= text_.size() || text_[pos_] != '{')
            return fail(error, "a list was expected");
        ++pos_;
        out.list = true;
        for (;;) {
            skip();
            if (pos_ >= text_.size()) return fail(error, "the table has no end");
            if (text_[pos_] == '}') {
                ++pos_;
                return true;
            }
            Node item;
            if (text_[pos_] == '{') {
                if (!list(item, error, depth + 1)) return false;
            } else if (!token(item.token)) {
                return fail(error, "an unexpected character");
            }
            out.items.push_back(std::move(item));
            skip();
            if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
        }
    }
    std::size_t pos() const { return pos_; }

private:
    bool fail(std::string& error, const char* what) {
        error = std::string(what) + " at offset " + std::to_string(pos_);
        return false;
    }
    void skip() {
        for (;;) {
            while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
                ++pos_;
            if (text_.substr(pos_, 2) != "//") return;
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        }
    }
    bool token(std::string& out) {
        const std::size_t start = pos_;
        if (text_[pos_] == '"') {
            const std::size_t end = text_.find('"', pos_ + 1);
            if (end == std::string_view::npos) return false;
            out = std::string(text_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = end + 1;
            return true;
        }
        while (pos_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_' ||
                text_[pos_] == '.' || text_[pos_] == '-'))
            ++pos_;
        out = std::string(text_.substr(start, pos_ - start));
        return !out.empty();
    }

    std::string_view text_;
    std::size_t pos_;
};

bool number(const Node& n, double& out) {
    if (n.list || n.token.empty()) return false;
    char* end = nullptr;
    out = std::strtod(n.token.c_str(), &end);
    return end == n.token.c_str() + n.token.size() && std::abs(out) <= max_value;
}

bool point(const Node& n, StrokePoint& p) {
    return n.list && n.items.size() == 2 && number(n.items[0], p.x) && number(n.items[1], p.y);
}

bool placement(const Node& n, PartPlacement& p) {
    double depth = 0;
    if (!n.list || n.items.size() != 3 || !number(n.items[0], p.x) || !number(n.items[1], p.y) ||
        !number(n.items[2], depth))
        return false;
    p.depth = static_cast<int>(depth);
    return p.depth == depth;
}

bool walk(const Node& n, WalkTrigger& w) {
    if (!n.list || n.items.size() != 2 || !number(n.items[0], w.fraction) || n.items[1].list)
        return false;
    for (const WalkCode& c : walk_codes)
        if (n.items[1].token == c.code) {
            w.animation = c.walk;
            return true;
        }
    return false;
}

template <class T, class F>
bool each(const Node& n, std::vector<T>& out, F&& read) {
    if (!n.list) return false;
    for (const Node& item : n.items) {
        T v{};
        if (!read(item, v)) return false;
        out.push_back(std::move(v));
    }
    return true;
}

bool row(const Node& n, StrokeSourceRow& r) {
    if (!n.list || n.items.size() != 5 || n.items[0].list || n.items[1].list) return false;
    r.letter = n.items[0].token;
    r.color = n.items[1].token;
    if (std::find(std::begin(color_names), std::end(color_names), r.color) == std::end(color_names))
        return false;
    return each(n.items[2], r.parts, placement) &&
           each(n.items[3], r.strokes,
                [](const Node& s, StrokePoints& pts) { return each(s, pts, point); }) &&
           each(n.items[4], r.walks, [](const Node& s, WalkList& ws) { return each(s, ws, walk); });
}

std::string num(double v) {
    const double rounded = std::round(v * 100) / 100;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", rounded);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

const char* code_of(std::string_view walk) {
    for (const WalkCode& c : walk_codes)
        if (c.walk == walk) return c.code;
    return "F";
}

// Items joined by ", " inside the given braces, wrapped before `line_limit` with the continuation
// indented one place past the opening brace.
void wrapped(std::ostringstream& out, std::size_t indent, const std::string& open,
             const std::vector<std::string>& items, const std::string& close) {
    std::string line(indent, ' ');
    line += open;
    const std::size_t cont = indent + open.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string piece = items[i] + (i + 1 < items.size() ? "," : "");
        if (line.size() + 1 + piece.size() + close.size() > line_limit && line.size() > cont) {
            out << line << '\n';
            line = std::string(cont, ' ');
        } else if (i > 0) {
            line += ' ';
        }
        line += piece;
    }
    out << line << close << '\n';
}

std::string row_text(const StrokeSourceRow& r) {
    std::ostringstream out;
    out << "        {\"" << r.letter << "\", " << r.color << ",\n";
    std::vector<std::string> parts;
    for (const PartPlacement& p : r.parts)
        parts.push_back("{" + num(p.x) + ", " + num(p.y) + ", " + std::to_string(p.depth) + "}");
    wrapped(out, 9, "{", parts, "},");
    if (r.strokes.empty()) out << "         {},\n";
    for (std::size_t i = 0; i < r.strokes.size(); ++i) {
        std::vector<std::string> pts;
        for (const StrokePoint& p : r.strokes[i])
            pts.push_back("{" + num(p.x) + ", " + num(p.y) + "}");
        wrapped(out, i == 0 ? 9 : 10, i == 0 ? "{{" : "{", pts,
                i + 1 < r.strokes.size() ? "}," : "}},");
    }
    std::vector<std::string> walks;
    for (const WalkList& w : r.walks) {
        std::string s = "{";
        for (std::size_t i = 0; i < w.size(); ++i)
            s += (i ? ", {" : "{") + num(w[i].fraction) + ", " + code_of(w[i].animation) + "}";
        walks.push_back(s + "}");
    }
    wrapped(out, 9, "{", walks, "}},");
    return out.str();
}

}  // namespace

bool split_stroke_key(std::string_view key, std::string& letter, int& index) {
    const std::size_t us = key.rfind('_');
    if (us == std::string_view::npos || us == 0 || us + 1 >= key.size()) return false;
    const std::string_view n = key.substr(us + 1);
    if (!std::all_of(n.begin(), n.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
        n.size() > 2)
        return false;
    letter = std::string(key.substr(0, us));
    index = std::atoi(std::string(n).c_str());
    return true;
}

std::optional<StrokeSource> read_stroke_source(std::string_view text, std::string* error) {
    std::string why;
    const std::size_t open = text.find(table_open);
    if (open == std::string_view::npos) {
        if (error) *error = "no stroke table in the file";
        return std::nullopt;
    }
    const std::size_t brace = open + table_open.size() - 1;
    Parser p(text, brace);
    Node table;
    if (!p.list(table, why)) {
        if (error) *error = why;
        return std::nullopt;
    }
    StrokeSource source;
    source.before = std::string(text.substr(0, brace));
    source.after = std::string(text.substr(p.pos()));
    for (const Node& n : table.items) {
        StrokeSourceRow r;
        if (!row(n, r)) {
            if (error) *error = "a row of the stroke table is not of its form";
            return std::nullopt;
        }
        source.rows.push_back(std::move(r));
    }
    return source;
}

std::string stroke_source_text(const StrokeSource& source) {
    std::string text = source.before + "{\n";
    for (const StrokeSourceRow& r : source.rows) text += row_text(r);
    return text + "    }" + source.after;
}

std::vector<StrokeSourceRow> compiled_stroke_rows() {
    std::vector<StrokeSourceRow> rows;
    for (const LetterStrokes& l : letter_strokes_table()) {
        StrokeSourceRow r;
        r.letter = std::string(l.letter);
        const int colors[] = {letter_yellow, letter_green, letter_purple, letter_red};
        for (std::size_t i = 0; i < 4; ++i)
            if (l.color == colors[i]) r.color = color_names[i];
        r.parts = l.parts;
        r.strokes = l.strokes;
        r.walks = l.walks;
        rows.push_back(std::move(r));
    }
    return rows;
}

StrokeSourceRow& stroke_row(StrokeSource& source, std::string_view letter) {
    auto it = std::find_if(source.rows.begin(), source.rows.end(),
                           [&](const StrokeSourceRow& r) { return r.letter == letter; });
    if (it != source.rows.end()) return *it;
    it = std::find_if(source.rows.begin(), source.rows.end(),
                      [&](const StrokeSourceRow& r) { return r.letter > letter; });
    StrokeSourceRow fresh;
    fresh.letter = std::string(letter);
    return *source.rows.insert(it, std::move(fresh));
}

bool edit_stroke_source(const std::filesystem::path& project_dir,
                        const std::function<void(StrokeSource&)>& edit, std::string* error) {
    const std::filesystem::path file = project_dir / stroke_table_source;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<StrokeSource> source = read_stroke_source(text.str(), error);
    if (!source) return false;
    edit(*source);
    const std::string out = stroke_source_text(*source);
    const std::optional<StrokeSource> back = read_stroke_source(out, error);
    if (!back || back->rows.size() != source->rows.size()) {
        if (error && back) *error = "the written table would not read back";
        return false;
    }
    return Files::write_atomic(file, out, error);
}

}  // namespace lt
