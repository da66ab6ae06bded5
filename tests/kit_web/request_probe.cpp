/*
 * Probe creates an asynchronous GET whose response and error callbacks both end in record().
 * record() logs the callback to the main queue's events and snapshots the request's two texts, its
 * running flag, the hold count and whether it runs on the creating thread. It then runs
 * whileHandling and logs the return.
 */
#include "request_probe.hpp"

#include "fake_kit.hpp"

namespace kit_web_test {

Probe::Probe(const std::string& url) : creatingThread_(std::this_thread::get_id()) {
  const hdi::core::__Callback<Probe> response(this, &Probe::onResponse);
  const hdi::core::__Callback<Probe> error(this, &Probe::onError);
  request = hdi::core::InternetGET::createAsync(url, response, error);
}

Probe::~Probe() {
  delete request;
}

void Probe::onResponse() {
  record(true);
}

void Probe::onError() {
  record(false);
}

void Probe::record(bool response) {
  mainQueue().note(response ? "response" : "error");
  Outcome outcome;
  outcome.response = response;
  outcome.text = response ? request->responseText() : request->errorText();
  outcome.otherText = response ? request->errorText() : request->responseText();
  outcome.onCreatingThread = std::this_thread::get_id() == creatingThread_;
  outcome.runningInside = request->isRunning();
  outcome.heldInside = mainQueue().held();
  outcomes.push_back(outcome);
  // whileHandling may delete request and null it, so nothing after this call touches request.
  if (whileHandling) {
    whileHandling(*this);
  }
  mainQueue().note(response ? "response returned" : "error returned");
}

}  // namespace kit_web_test
