// plugin-host: the stand-in host application.
#include "host/cli/options.hpp"
#include "host/cli/run.hpp"

int main(int argc, char** argv) {
  host::cli::Options options;
  // A non-negative result from parseOptions ends the program with that exit code, and run is never
  // called.
  if (const int code = host::cli::parseOptions(argc, argv, options); code >= 0) return code;
  return host::cli::run(options);
}
