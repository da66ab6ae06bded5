#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "hdi/core/internet_get.hpp"

namespace kit_web_test {

// What one callback saw while it ran.
struct Outcome {
  bool response = false;
  // responseText in the response callback, errorText in the error callback.
  std::string text;
  // The other text at the same time.
  std::string otherText;
  bool onCreatingThread = false;
  bool runningInside = false;
  int heldInside = 0;
};

// The target of a request's two callbacks, holding the request as the plug-in does.
class Probe {
 public:
  explicit Probe(const std::string& url);
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  ~Probe();

  void onResponse();
  void onError();

  hdi::core::InternetGET* request = nullptr;
  std::vector<Outcome> outcomes;
  // Runs inside each callback after it was recorded.
  std::function<void(Probe&)> whileHandling;

 private:
  void record(bool response);

  std::thread::id creatingThread_;
};

}  // namespace kit_web_test
