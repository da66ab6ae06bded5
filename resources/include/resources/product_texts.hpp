// The maker's texts that appear in more than one place of the product.
#pragma once

namespace tolven::resources {

inline constexpr const char* kCompanyName = "Kezmoor";
inline constexpr const char* kCopyrightNotice = "\xC2\xA9 2026 Kezmoor. All rights reserved.";

}  // namespace tolven::resources
