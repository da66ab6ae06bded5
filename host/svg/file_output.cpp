/*
 * Replaces a file so that readers see either the old or the new content. TemporaryFile creates a
 * uniquely named file beside the target. FileSink gathers produce's bytes and writes them in
 * pieces of up to one mebibyte. replaceFile then flushes, syncs, closes and renames that file over
 * the target. Until kept() is called, TemporaryFile's destructor closes and unlinks the temporary
 * file, so a throw at any step leaves the target as it was.
 */
#include "host/svg/file_output.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/svg/svg.hpp"

namespace host::svg_detail {

namespace {

[[noreturn]] void fail(const std::string& path, const std::string& what, int error) {
  throw SvgError(path + ": " + what + ": " + std::strerror(error));
}

// The temporary file: closed and removed unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    // Each name joins the process id with a counter shared by all threads; on EEXIST the next
    // number is tried, and the constructor gives up after 101 tries.
    for (int attempt = 0; fd_ < 0; ++attempt) {
      path_ = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
        fail(target, "cannot create a temporary file beside it", errno);
      }
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Closes the descriptor; false with errno set when the data did not get out.
  bool close() {
    // fd_ is set to -1 before closing, so the destructor never closes the descriptor a second
    // time, even when close fails.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  void kept() { path_.clear(); }

 private:
  std::string path_;
  int fd_ = -1;
};

// Hands the bytes to the temporary file in large pieces.
class FileSink : public OutputSink {
 public:
  FileSink(TemporaryFile& file, const std::string& target) : file_(file), target_(target) {
    buffer_.reserve(kSize);
  }
  void write(std::string_view bytes) override {
    // Flushing before a write that would overflow keeps bytes in order, including when a write of
    // kSize or more goes straight to the file.
    if (buffer_.size() + bytes.size() > kSize) flush();
    if (bytes.size() >= kSize) {
      put(bytes);
    } else {
      buffer_.append(bytes);
    }
  }
  void flush() {
    put(buffer_);
    buffer_.clear();
  }

 private:
  static constexpr std::size_t kSize = 1 << 20;
  void put(std::string_view content) {
    std::size_t done = 0;
    while (done < content.size()) {
      const ssize_t n = ::write(file_.fd(), content.data() + done, content.size() - done);
      // An interrupted write is retried, and a short write carries on from done.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail(target_, "cannot write", errno);
      done += static_cast<std::size_t>(n);
    }
  }
  TemporaryFile& file_;
  const std::string& target_;
  std::string buffer_;
};

}  // namespace

void replaceFile(const std::string& path, const std::function<void(OutputSink&)>& produce) {
  TemporaryFile temporary(path);
  FileSink sink(temporary, path);
  produce(sink);
  sink.flush();
  // The data is synced before the rename, so the target's name never points at data that has not
  // reached the disk.
  if (::fsync(temporary.fd()) != 0) fail(path, "cannot write", errno);
  // close can report a write error that was deferred, so its result is checked too.
  if (!temporary.close()) fail(path, "cannot write", errno);
  if (::rename(temporary.path().c_str(), path.c_str()) != 0) fail(path, "cannot replace it", errno);
  temporary.kept();
}

void replaceFile(const std::string& path, std::string_view content) {
  replaceFile(path, [&](OutputSink& sink) { sink.write(content); });
}

}  // namespace host::svg_detail
