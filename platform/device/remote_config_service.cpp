#include "platform/device/remote_config_service.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace lt {
namespace {

std::vector<std::string> split(std::string_view text, char sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t at = std::min(text.find(sep, from), text.size());
        out.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    return out;
}

// A stored value as the SDK keeps it: a number or a text.
nlohmann::json stored(const nlohmann::json& v) {
    if (v.is_number() || v.is_string()) return v;
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    return v.dump();
}

}  // namespace

RemoteConfigService::RemoteConfigService(Engine& engine) : engine_(engine) {
    set_server_values({{"enable_metrica", nlohmann::json(all_raw_events()).dump()}});
    const std::filesystem::path& file = engine.options().remote_config;
    if (file.empty()) return;
    std::string why;
    if (!load_file(file, &why)) {
        engine.log().debug_output("[ERROR] [remote config] " + file.string() + ": " + why +
                                  "; the service stays offline");
        answer_ = Answer::Never;
    }
}

const std::vector<std::string>& RemoteConfigService::all_raw_events() {
    static const std::vector<std::string> events{
        "other",       "session",         "10_counter",
        "funnel",      "user_flow",       "discovered",
        "ads_counter", "Received_remote", "Received_remote_first_launch",
        "InterPromo"};
    return events;
}

bool RemoteConfigService::load_file(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open the file";
        return false;
    }
    std::ostringstream body;
    body << in.rdbuf();
    const auto doc = nlohmann::json::parse(body.str(), nullptr, false);
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (!doc.is_object()) return fail("not a JSON object");
    if (!doc.contains("values") || !doc["values"].is_object())
        return fail("\"values\" must be an object of keys");
    int delay = 0;
    if (doc.contains("delay")) {
        if (!doc["delay"].is_number_integer() || doc["delay"].get<long long>() < 0 ||
            doc["delay"].get<long long>() > 1'000'000)
            return fail("\"delay\" must be a whole number of frames");
        delay = doc["delay"].get<int>();
    }
    Answer answer = Answer::Fetched;
    if (doc.contains("answer")) {
        const auto& a = doc["answer"];
        if (a == "fetched")
            answer = Answer::Fetched;
        else if (a == "failed")
            answer = Answer::Failed;
        else if (a == "never")
            answer = Answer::Never;
        else
            return fail("\"answer\" must be \"fetched\", \"failed\" or \"never\"");
    }
    set_server_values(doc["values"]);
    delay_ = delay;
    answer_ = answer;
    return true;
}

void RemoteConfigService::set_server_values(nlohmann::json values) {
    server_ = nlohmann::json::object();
    if (!values.is_object()) return;
    for (const auto& [key, v] : values.items()) server_[key] = stored(v);
}

void RemoteConfigService::init(std::string_view defaults) {
    initialised_ = true;
    defaults_.clear();
    const std::vector<std::string> parts = split(defaults, ';');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].empty()) defaults_[parts[i]] = parts[i + 1];
    if (answer_ == Answer::Never) {
        fetch_ = Fetch::Idle;
        return;
    }
    fetch_ = Fetch::Waiting;
    answer_frame_ = engine_.world().frame() + static_cast<std::uint64_t>(std::max(1, delay_));
    fetched_ = answer_ == Answer::Fetched;
}

void RemoteConfigService::on_frame() {
    const std::uint64_t frame = engine_.world().frame();
    if (fetch_ == Fetch::Waiting && frame >= answer_frame_) {
        engine_.world().post({{"id", "remote_config"}, {"fetch", fetched_ ? 1 : 0}});
        fetch_ = Fetch::Answered;
    } else if (fetch_ == Fetch::Answered && frame > answer_frame_) {
        if (fetched_) active_ = server_;
        fetch_ = Fetch::Idle;
    }
}

const nlohmann::json* RemoteConfigService::find(std::string_view key) const {
    if (const auto it = active_.find(std::string(key)); it != active_.end()) return &*it;
    if (const auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
    return nullptr;
}

std::optional<double> RemoteConfigService::number(std::string_view key) const {
    const nlohmann::json* v = find(key);
    if (!v) return std::nullopt;
    if (v->is_number()) return v->get<double>();
    std::string t = v->get<std::string>();
    std::erase_if(t, [](unsigned char c) { return std::isspace(c); });
    double d = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
    return ec == std::errc() && end == t.data() + t.size() && std::isfinite(d) ? d : 0.0;
}

std::optional<std::string> RemoteConfigService::text(std::string_view key) const {
    const nlohmann::json* v = find(key);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number_integer()) return std::to_string(v->get<long long>());
    return v->dump();
}

}  // namespace lt
