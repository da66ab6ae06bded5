// The maker's and the product's fixed facts, in one place: the support code, the plug-in and the
// library's version resource all take them from here.
#pragma once

#include <cstdint>

namespace kz::maker {

inline constexpr const char* kMakerName = "Kezmoor";
inline constexpr const char* kCopyrightNotice = "\xC2\xA9 2026 Kezmoor. All rights reserved.";
// The Help submenu that all of the maker's plug-ins share.
inline constexpr const char* kSharedSubmenu = "About Kezmoor Plugins";
// The maker's web site, which also answers the update checks.
inline constexpr const char* kWebHost = "www.kezmoor.example";
inline constexpr const char* kWebDomain = "kezmoor.example";
inline constexpr const char* kSupportEmail = "support@kezmoor.example";
// The kit's maker, named in the acknowledgements.
inline constexpr const char* kKitMakerAddress = "http://www.hotdoorcore.example";

inline constexpr const char* kProductName = "Tolvenrade";
inline constexpr const char* kProductCode = "TOLV";
// The name the property list gives the host.
inline constexpr const char* kPluginName = "TolvenradePlugin";
inline constexpr const char* kLibraryFile = "Tolvenrade.aip";
// Under the maker's folder of the application data.
inline constexpr const char* kPreferencesFolder = "Tolvenrade 16";
inline constexpr double kInstalledVersion = 16.02;
inline constexpr const char* kVersionText = "16.0.2";
// The logo's PNG in the library's resources; resources/CMakeLists.txt reads the number from here.
inline constexpr std::int16_t kLogoResourceId = 16500;

// Days between automatic update checks: the default, the range a check keeps to, and the most
// the dialog accepts without a warning.
inline constexpr std::int32_t kDefaultCheckFrequencyDays = 7;
inline constexpr std::int32_t kMinCheckFrequencyDays = 1;
inline constexpr std::int32_t kMaxCheckFrequencyDays = 90;
inline constexpr std::int32_t kRecommendedCheckFrequencyDays = 7;

}  // namespace kz::maker
