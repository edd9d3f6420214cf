#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace backend::server {

// The publisher's secret, which the title-data command needs to change what players receive. It
// lives in `publisher.key` in the data folder, made at the first start with random content and
// readable by its owner only; a key file others can read is refused rather than used. A data
// folder made here is its owner's only.
std::optional<std::string> LoadOrCreatePublisherKey(const std::filesystem::path& folder, std::string& error);

}  // namespace backend::server
