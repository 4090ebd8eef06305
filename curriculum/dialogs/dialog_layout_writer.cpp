// The desktop layout mode's writer: edits the position tables of dialog_layout.cpp in place, one
// entry line at a time.

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "curriculum/dialogs/dialog_layout.h"
#include "shell/logging.h"

namespace lt {
namespace {

const char* table_name(LayoutTable table) {
    switch (table) {
        case LayoutTable::buttons: return "btn_positions";
        case LayoutTable::texts: return "text_positions";
        case LayoutTable::pictures: return "pic_positions";
    }
    return "";
}

bool fail(const std::string& what) {
    logging(log_error, "dialog layout: " + what);
    return false;
}

}  // namespace

bool write_layout_entry(const std::filesystem::path& project_dir, LayoutTable table,
                        std::string_view id, double x, double y) {
    const std::filesystem::path file = project_dir / layout_source;
    std::vector<std::string> lines;
    {
        std::ifstream in(file);
        if (!in) return fail("cannot read " + file.string());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    const std::string name = table_name(table);
    const std::string begin = name + "[] = {";
    const std::string end = "};  // end of " + name;
    const std::string key = "{\"" + std::string(id) + "\",";
    const std::string entry = "    " + key + " " + std::to_string(std::lround(x)) + ", " +
                              std::to_string(std::lround(y)) + "},";

    std::size_t i = 0;
    while (i < lines.size() && lines[i].find(begin) == std::string::npos) ++i;
    if (i == lines.size()) return fail("no table " + name + " in " + file.string());
    for (++i; i < lines.size(); ++i) {
        if (lines[i].find(end) != std::string::npos) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), entry);
            break;
        }
        if (lines[i].find(key) != std::string::npos) {
            lines[i] = entry;
            break;
        }
    }
    if (i == lines.size()) return fail("table " + name + " has no end line");

    std::ostringstream text;
    for (const std::string& line : lines) text << line << '\n';
    std::ofstream out(file, std::ios::trunc);
    if (!(out << text.str()) || !out.flush()) return fail("cannot write " + file.string());
    return true;
}

}  // namespace lt
