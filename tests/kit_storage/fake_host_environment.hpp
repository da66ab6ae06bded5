#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The host's clock and application-data folder as the storage tests set them; nothing set means
// the host cannot tell.
namespace kit_storage_test {

void setHostClock(std::optional<std::int64_t> unixSeconds);
void setHostFolder(std::optional<std::string> folder);

// Seconds at 12:00 UTC of a calendar day.
std::int64_t noonUtc(int year, unsigned month, unsigned day);

}  // namespace kit_storage_test
