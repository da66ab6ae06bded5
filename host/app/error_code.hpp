// Error codes as people read them.
#pragma once

#include <string>

#include "abi/hdi_types.h"

namespace host {

// "1398097477 ('SUFE')", or just the decimal when the four bytes are not
// printable.
std::string errorCodeText(HdiErr code);
// "SUFE", or empty when not printable.
std::string errorCodeChars(HdiErr code);

}  // namespace host
