#pragma once

namespace hdi::core::internal {

// The texts the error callback can read, as the host's web library has always worded them.
inline constexpr char kRootFailedText[] = "Could not open WinINet internet connection";
inline constexpr char kOpenFailedText[] = "Could not create WinINet GET request";

}  // namespace hdi::core::internal
