// asset-gen: writes every asset the game reads, and the manifest that lists them, into a folder.
//
//   asset-gen OUT_DIR [--contact-sheet SHEET.png] [--jobs N] [--verbose]
//   asset-gen --contact-sheet SHEET.png [--jobs N]     (generates into a temporary folder)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include <unistd.h>

#include "tools/asset_gen/contact_sheet.h"
#include "tools/asset_gen/families.h"

namespace fs = std::filesystem;
using namespace lt::assets;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: asset-gen OUT_DIR [--contact-sheet SHEET.png] [--jobs N] [--verbose]\n"
                 "       asset-gen --contact-sheet SHEET.png [--jobs N]\n");
    return 2;
}

// The folder must be new, empty or an earlier output of ours (it holds a manifest).
bool prepare_folder(const fs::path& out) {
    if (!fs::exists(out)) return true;
    if (!fs::is_directory(out)) return false;
    if (fs::is_empty(out)) return true;
    if (!fs::exists(out / manifest_file_name)) return false;
    fs::remove_all(out);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out, sheet;
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--contact-sheet" && i + 1 < argc) {
            sheet = argv[++i];
        } else if (a == "--jobs" && i + 1 < argc) {
            jobs = std::atoi(argv[++i]);
            if (jobs < 1) return usage();
        } else if (a == "--verbose") {
            verbose = true;
        } else if (!a.empty() && a[0] != '-' && out.empty()) {
            out = a;
        } else {
            return usage();
        }
    }
    if (out.empty() && sheet.empty()) return usage();
    bool temporary = false;
    if (out.empty()) {
        out = fs::temp_directory_path() / ("asset-gen-" + std::to_string(::getpid()));
        temporary = true;
    }
    if (!prepare_folder(out)) {
        std::fprintf(stderr, "asset-gen: %s exists and is not an asset folder; not touching it\n",
                     out.string().c_str());
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    const AssetPlan plan = build_plan();
    const auto manifest = plan.manifest();
    fs::create_directories(out);
    auto errors = run_plan(plan, Output(out), std::max(1, jobs), verbose);
    if (errors.empty()) {
        write_manifest(manifest, out / manifest_file_name);
        errors = check_outputs(manifest, out);
    }
    for (const auto& e : errors) std::fprintf(stderr, "asset-gen: %s\n", e.c_str());
    if (!errors.empty()) return 1;

    std::map<std::string, int> counts;
    for (const auto& e : manifest) ++counts[kind_name(e.kind)];
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("asset-gen: %zu files in %s (", manifest.size(), out.string().c_str());
    bool first = true;
    for (const auto& [kind, n] : counts) {
        std::printf("%s%d %s", first ? "" : ", ", n, kind.c_str());
        first = false;
    }
    std::printf(") in %.1f s on %d threads\n", seconds, jobs);

    if (!sheet.empty()) {
        write_contact_sheet(manifest, out, sheet);
        std::printf("asset-gen: contact sheet %s\n", sheet.string().c_str());
    }
    if (temporary) fs::remove_all(out);
    return 0;
}
