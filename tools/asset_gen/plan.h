#pragma once
// The asset plan: every file the generator writes, as jobs that each declare their outputs up
// front. The union of the declared outputs is the manifest, the single list of asset paths the
// game may load; after a run the output folder is checked against it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lt::assets {

// Data: a file of the game's own data that it reads as it stands (JSON tables).
enum class AssetKind { Picture, Skeleton, Atlas, AtlasPage, Sound, Music, Voice, Data };

const char* kind_name(AssetKind kind);

struct Origin {
    double x = 0, y = 0;
};

struct ManifestEntry {
    std::string path;  // relative to the asset folder, with '/' separators
    AssetKind kind = AssetKind::Picture;
    // Pictures: the size of one frame; the file holds `frames` frames side by side.
    int width = 0, height = 0, frames = 1;
    std::optional<Origin> origin;  // where the picture is held, when not its centre
    // Skeletons: the atlas beside it and the animations the game plays.
    std::string atlas;
    std::vector<std::string> animations;
    // Voice lines: the folder's language and the line's name.
    std::string lang, line;
    bool loop = false;  // music that loops
};

// Where a job writes: paths are relative to the asset folder; parent folders are made on demand.
class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
    std::filesystem::path file(const std::string& relative) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

struct Job {
    std::string name;
    std::vector<ManifestEntry> outputs;
    std::function<void(const Output&)> make;  // throws std::runtime_error on failure
    double cost = 1;                          // rough relative run time, to start long jobs first
};

class AssetPlan {
public:
    void add(Job job) { jobs_.push_back(std::move(job)); }
    const std::vector<Job>& jobs() const { return jobs_; }
    // Every declared output, sorted by path; duplicates are an error of the plan.
    std::vector<ManifestEntry> manifest() const;

private:
    std::vector<Job> jobs_;
};

// Runs every job on `threads` worker threads. Returns one message per failed job.
std::vector<std::string> run_plan(const AssetPlan& plan, const Output& out, int threads,
                                  bool verbose);

// Compares the folder with the manifest: a missing file or a file the manifest lacks is an error.
std::vector<std::string> check_outputs(const std::vector<ManifestEntry>& manifest,
                                       const std::filesystem::path& root);

// Writes "manifest.json" into the folder.
void write_manifest(const std::vector<ManifestEntry>& manifest, const std::filesystem::path& file);

inline constexpr const char* manifest_file_name = "manifest.json";

}  // namespace lt::assets
