#include "platform/device/analytics_service.h"

#include <filesystem>
#include <fstream>

namespace lt {

void AnalyticsService::report(std::string_view event) {
    record({engine_.world().frame(), std::string(event), std::nullopt});
}

void AnalyticsService::report(std::string_view event, std::string_view params) {
    record({engine_.world().frame(), std::string(event), std::string(params)});
}

void AnalyticsService::record(Sent s) {
    nlohmann::ordered_json line;
    line["frame"] = s.frame;
    line["event"] = s.event;
    if (s.params) line["params"] = *s.params;
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    sent_.push_back(std::move(s));

    const std::filesystem::path file = engine_.files().path_of(file_name);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << text;
    out.flush();
    if (!out && !write_failed_) {
        write_failed_ = true;
        engine_.log().debug_output("[ERROR] [analytics] cannot append to " + file.string());
    }
}

}  // namespace lt
