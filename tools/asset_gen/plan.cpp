#include "tools/asset_gen/plan.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

namespace lt::assets {

namespace fs = std::filesystem;

const char* kind_name(AssetKind kind) {
    switch (kind) {
        case AssetKind::Picture:
            return "picture";
        case AssetKind::Skeleton:
            return "skeleton";
        case AssetKind::Atlas:
            return "atlas";
        case AssetKind::AtlasPage:
            return "atlas_page";
        case AssetKind::Sound:
            return "sound";
        case AssetKind::Music:
            return "music";
        case AssetKind::Voice:
            return "voice";
        case AssetKind::Data:
            return "data";
    }
    return "unknown";
}

fs::path Output::file(const std::string& relative) const {
    fs::path p = root_ / fs::path(relative);
    fs::create_directories(p.parent_path());
    return p;
}

std::vector<ManifestEntry> AssetPlan::manifest() const {
    std::vector<ManifestEntry> all;
    for (const auto& job : jobs_) all.insert(all.end(), job.outputs.begin(), job.outputs.end());
    std::sort(all.begin(), all.end(),
              [](const ManifestEntry& a, const ManifestEntry& b) { return a.path < b.path; });
    for (std::size_t i = 1; i < all.size(); ++i)
        if (all[i].path == all[i - 1].path)
            throw std::logic_error("the plan declares " + all[i].path + " twice");
    return all;
}

std::vector<std::string> run_plan(const AssetPlan& plan, const Output& out, int threads,
                                  bool verbose) {
    const auto& jobs = plan.jobs();
    std::vector<std::size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return jobs[a].cost > jobs[b].cost; });

    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::vector<std::string> errors;
    auto worker = [&] {
        for (;;) {
            const std::size_t i = next.fetch_add(1);
            if (i >= order.size()) return;
            const Job& job = jobs[order[i]];
            const auto start = std::chrono::steady_clock::now();
            try {
                job.make(out);
            } catch (const std::exception& e) {
                std::lock_guard lock(mutex);
                errors.push_back(job.name + ": " + e.what());
            }
            if (verbose) {
                const double ms = std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - start)
                                      .count();
                std::lock_guard lock(mutex);
                std::printf("asset-gen: %-48s %8.1f ms\n", job.name.c_str(), ms);
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    std::sort(errors.begin(), errors.end());
    return errors;
}

std::vector<std::string> check_outputs(const std::vector<ManifestEntry>& manifest,
                                       const fs::path& root) {
    std::set<std::string> expected;
    for (const auto& e : manifest) expected.insert(e.path);
    std::set<std::string> found;
    if (fs::exists(root))
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                found.insert(fs::relative(entry.path(), root).generic_string());
    found.erase(manifest_file_name);

    std::vector<std::string> errors;
    for (const auto& p : expected)
        if (!found.count(p)) errors.push_back("missing: " + p);
    for (const auto& p : found)
        if (!expected.count(p)) errors.push_back("not in the manifest: " + p);
    return errors;
}

void write_manifest(const std::vector<ManifestEntry>& manifest, const fs::path& file) {
    nlohmann::ordered_json assets = nlohmann::ordered_json::array();
    for (const auto& e : manifest) {
        nlohmann::ordered_json j;
        j["path"] = e.path;
        j["kind"] = kind_name(e.kind);
        if (e.kind == AssetKind::Picture) {
            j["width"] = e.width;
            j["height"] = e.height;
            j["frames"] = e.frames;
            if (e.origin) j["origin"] = {e.origin->x, e.origin->y};
        }
        if (e.kind == AssetKind::Skeleton) {
            j["atlas"] = e.atlas;
            j["animations"] = e.animations;
        }
        if (e.kind == AssetKind::Voice) {
            j["lang"] = e.lang;
            j["line"] = e.line;
        }
        if (e.loop) j["loop"] = true;
        assets.push_back(std::move(j));
    }
    nlohmann::ordered_json root;
    root["format"] = 1;
    root["assets"] = std::move(assets);
    std::ofstream f(file, std::ios::binary);
    f << root.dump(1) << '\n';
    if (!f) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace lt::assets
