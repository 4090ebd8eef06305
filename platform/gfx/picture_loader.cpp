#include "platform/gfx/picture_loader.h"

#include <algorithm>

#include "platform/gfx/png.h"

namespace lt {

namespace {

bool all_opaque(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

}  // namespace

PreparedPicture prepare_picture(std::string name, int width, int height,
                                std::vector<std::uint8_t> rgba, int frames) {
    PreparedPicture p;
    p.name = std::move(name);
    if (width <= 0 || height <= 0 || width > max_image_side || height > max_image_side ||
        rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        p.error = p.name + ": the pixels do not match the size";
        return p;
    }
    p.width = width;
    p.height = height;
    p.frames = std::clamp(frames, 1, width);
    const int frame_w = width / p.frames;
    for (int f = 0; f < p.frames; ++f)
        p.masks.push_back(make_alpha_mask(rgba.data(), width, f * frame_w, 0, frame_w, height));
    p.bbox = mask_bounds(p.masks, frame_w, height);
    p.opaque = all_opaque(rgba);
    p.rgba = std::move(rgba);
    return p;
}

PreparedPicture prepare_png(const std::string& path, int frames) {
    Image image;
    std::string why;
    if (!read_png(path, image, &why)) {
        PreparedPicture p;
        p.name = path;
        p.error = path + ": " + why;
        return p;
    }
    return prepare_picture(path, image.width, image.height, std::move(image.rgba), frames);
}

namespace {

std::string picture_key(const std::string& path, int frames) {
    return "picture " + std::to_string(frames) + " " + path;
}

int default_workers() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
}

}  // namespace

PictureLoader::PictureLoader() : PictureLoader(default_workers()) {}

PictureLoader::PictureLoader(int workers) : worker_count_(std::max(1, workers)) {}

PictureLoader::~PictureLoader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void PictureLoader::ahead(const std::string& key, Read read) {
    {
        std::lock_guard lock(mutex_);
        auto same = std::find_if(jobs_.begin(), jobs_.end(),
                                 [&](const auto& j) { return j->key == key; });
        if (same != jobs_.end()) {
            ++(*same)->wanted;
            return;
        }
        auto job = std::make_shared<Job>();
        job->key = key;
        job->read = std::move(read);
        jobs_.push_back(std::move(job));
        while (static_cast<int>(workers_.size()) < worker_count_)
            workers_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

std::optional<std::any> PictureLoader::take(const std::string& key) {
    std::unique_lock lock(mutex_);
    auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const auto& j) { return j->key == key; });
    if (it == jobs_.end()) return std::nullopt;
    std::shared_ptr<Job> job = *it;
    if (!job->started) run(*job, lock);  // no worker begins it
    finished_.wait(lock, [&] { return job->done; });
    if (--job->wanted > 0) return job->result;
    if (auto at = std::find(jobs_.begin(), jobs_.end(), job); at != jobs_.end()) jobs_.erase(at);
    return std::move(job->result);
}

void PictureLoader::ahead(const std::string& path, int frames) {
    ahead(picture_key(path, frames), [path, frames] { return std::any(prepare_png(path, frames)); });
}

std::optional<PreparedPicture> PictureLoader::take(const std::string& path, int frames) {
    std::optional<std::any> got = take(picture_key(path, frames));
    if (!got) return std::nullopt;
    return std::any_cast<PreparedPicture>(std::move(*got));
}

void PictureLoader::drop() {
    std::lock_guard lock(mutex_);
    jobs_.clear();
}

std::size_t PictureLoader::waiting() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& j : jobs_) n += static_cast<std::size_t>(j->wanted);
    return n;
}

void PictureLoader::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        auto unstarted = [&] {
            return std::find_if(jobs_.begin(), jobs_.end(), [](const auto& j) { return !j->started; });
        };
        wake_.wait(lock, [&] { return stop_ || unstarted() != jobs_.end(); });
        if (stop_) return;
        std::shared_ptr<Job> job = *unstarted();
        run(*job, lock);
    }
}

void PictureLoader::run(Job& job, std::unique_lock<std::mutex>& lock) {
    job.started = true;
    lock.unlock();
    std::any result = job.read();
    lock.lock();
    job.result = std::move(result);
    job.done = true;
    finished_.notify_all();
}

}  // namespace lt
