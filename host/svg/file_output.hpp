// Replacing a file so that readers see either the old or the new content.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace host::svg_detail {

// Where a writer puts its bytes, in order.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void write(std::string_view bytes) = 0;
};

class StringSink : public OutputSink {
 public:
  void write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

// Writes a temporary file beside path, flushes it to disk and renames it over
// path. Throws SvgError naming path; on failure path is untouched and the
// temporary file is gone.
void replaceFile(const std::string& path, std::string_view content);
// The same, with the content streamed by produce instead of held whole.
// produce may throw; the file is then left as it was.
void replaceFile(const std::string& path, const std::function<void(OutputSink&)>& produce);

}  // namespace host::svg_detail
