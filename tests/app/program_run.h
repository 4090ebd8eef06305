#pragma once
// Runs a program built beside the test program, as a script runs it, and keeps what it printed.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lt::test {

struct ProgramRun {
    int exit_code = -1;
    std::vector<std::string> out;  // standard output, line by line
    std::string err;
};

inline std::string shell_quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string read_all(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The program of that name beside this test program.
inline std::filesystem::path sibling_program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Runs `program` with `args`, its standard output and error kept in files of `dir`.
inline ProgramRun run_program(const std::filesystem::path& program,
                              const std::vector<std::string>& args,
                              const std::filesystem::path& dir) {
    std::string command = shell_quoted(program.string());
    for (const std::string& a : args) command += " " + shell_quoted(a);
    command += " >" + shell_quoted((dir / "out").string()) + " 2>" +
               shell_quoted((dir / "err").string());
    const int status = std::system(command.c_str());
    ProgramRun r;
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream out(read_all(dir / "out"));
    for (std::string line; std::getline(out, line);) r.out.push_back(line);
    r.err = read_all(dir / "err");
    return r;
}

}  // namespace lt::test
