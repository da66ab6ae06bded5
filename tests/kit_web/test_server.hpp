#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "test_certificate.hpp"

namespace kit_web_test {

// Holds server handlers until the test opens it, and tells the test when they arrive.
class Gate {
 public:
  void arrive();
  void waitForArrivals(int count);
  void open();
  void waitOpen();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int arrivals_ = 0;
  bool open_ = false;
};

struct SeenRequest {
  std::string method;
  std::string path;
  std::string target;
  // As sent, without the server's own notes.
  httplib::Headers headers;
};

// A server on 127.0.0.1: HTTPS with a certificate, or plain HTTP without one. Routes are added
// before start; the gate is opened before the server stops.
class TestServer {
 public:
  explicit TestServer(const TestCertificate* certificate);
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;
  ~TestServer();

  httplib::Server& routes() { return *server_; }
  void start();
  int port() const { return port_; }
  Gate& gate() { return gate_; }
  std::vector<SeenRequest> seen() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> listenEnded_ = false;
  int port_ = -1;
  Gate gate_;
  mutable std::mutex mutex_;
  std::vector<SeenRequest> seen_;
};

// A port on 127.0.0.1 held by a socket of the test. A listening one takes connections into its
// backlog and never answers; one that does not listen refuses them.
class HeldPort {
 public:
  explicit HeldPort(bool listening);
  HeldPort(const HeldPort&) = delete;
  HeldPort& operator=(const HeldPort&) = delete;
  ~HeldPort();

  int port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = -1;
};

}  // namespace kit_web_test
