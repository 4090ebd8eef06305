#include "platform/device/file_dialog.h"

namespace lt {

std::filesystem::path FileDialog::open(std::string_view filter) {
    filters_.emplace_back(filter);
    if (answers_.empty()) return {};
    std::filesystem::path file = std::move(answers_.front());
    answers_.pop_front();
    return file;
}

}  // namespace lt
