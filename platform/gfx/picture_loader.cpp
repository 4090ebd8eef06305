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

PictureLoader::~PictureLoader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void PictureLoader::ahead(const std::string& path, int frames) {
    {
        std::lock_guard lock(mutex_);
        auto job = std::make_shared<Job>();
        job->path = path;
        job->frames = frames;
        jobs_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

std::optional<PreparedPicture> PictureLoader::take(const std::string& path, int frames) {
    std::shared_ptr<Job> job;
    bool read_here = false;
    {
        std::unique_lock lock(mutex_);
        auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const auto& j) {
            return j->path == path && j->frames == frames;
        });
        if (it == jobs_.end()) return std::nullopt;
        job = *it;
        jobs_.erase(it);
        if (job->started) {
            finished_.wait(lock, [&] { return job->done; });
        } else {
            job->started = true;  // the worker skips it
            read_here = true;
        }
    }
    if (read_here) return prepare_png(path, frames);
    return std::move(job->result);
}

void PictureLoader::drop() {
    std::lock_guard lock(mutex_);
    jobs_.clear();
}

std::size_t PictureLoader::waiting() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

void PictureLoader::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] {
            return stop_ || std::any_of(jobs_.begin(), jobs_.end(),
                                        [](const auto& j) { return !j->started; });
        });
        if (stop_) return;
        std::shared_ptr<Job> job = *std::find_if(jobs_.begin(), jobs_.end(),
                                                 [](const auto& j) { return !j->started; });
        job->started = true;
        lock.unlock();
        PreparedPicture result = prepare_png(job->path, job->frames);
        lock.lock();
        job->result = std::move(result);
        job->done = true;
        finished_.notify_all();
    }
}

}  // namespace lt
