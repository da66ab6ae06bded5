// The maker's addresses and the product's fixed facts, in one place.
#pragma once

namespace kz::maker {

// The maker's web site, which also answers the update checks.
inline constexpr const char* kWebHost = "www.kezmoor.example";
inline constexpr const char* kWebDomain = "kezmoor.example";
inline constexpr const char* kSupportEmail = "support@kezmoor.example";
// The kit's maker, named in the acknowledgements.
inline constexpr const char* kKitMakerAddress = "http://www.hotdoorcore.example";

inline constexpr const char* kProductName = "Tolvenrade";
inline constexpr const char* kProductCode = "TOLV";
inline constexpr double kInstalledVersion = 16.02;
inline constexpr const char* kVersionText = "16.0.2";

}  // namespace kz::maker
