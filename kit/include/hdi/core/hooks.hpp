#pragma once

namespace hdi::core {
class Plugin;
}

// Defined by the plug-in. The kit calls setupPlugin once, on the host's first start message, right
// after it made its plug-in object, and teardownPlugin once, at the end of the shutdown message,
// just before it deletes that object.
bool setupPlugin(hdi::core::Plugin* plugin);
void teardownPlugin(hdi::core::Plugin* plugin);
