/*
 * Gate is a latch with an arrival count: handlers call arrive() and may block in waitOpen() until
 * the test calls open(). TestServer wraps an HTTP or HTTPS server whose pre-routing hook records
 * each request before the routes answer. listen runs on its own thread, and start() waits until
 * that server is running. The destructor opens the gate first so held handlers can finish, then
 * stops the server and joins its thread. HeldPort binds a loopback port chosen by the system,
 * optionally listening.
 */
#include "test_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace kit_web_test {

void Gate::arrive() {
  std::lock_guard lock(mutex_);
  ++arrivals_;
  changed_.notify_all();
}

void Gate::waitForArrivals(int count) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return arrivals_ >= count; });
}

void Gate::open() {
  std::lock_guard lock(mutex_);
  open_ = true;
  changed_.notify_all();
}

void Gate::waitOpen() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return open_; });
}

TestServer::TestServer(const TestCertificate* certificate) {
  if (certificate != nullptr) {
    server_ = std::make_unique<httplib::SSLServer>(certificate->certificate(), certificate->key());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  if (!server_->is_valid()) {
    throw std::runtime_error("test server: cannot set up");
  }
  // Returning Unhandled lets normal routing answer after the request is recorded.
  server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
    SeenRequest seen{request.method, request.path, request.target, {}};
    for (const auto& [name, value] : request.headers) {
      // These four entries describe the connection rather than what the client sent, so they are
      // dropped.
      if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" &&
          name != "LOCAL_PORT") {
        seen.headers.emplace(name, value);
      }
    }
    std::lock_guard lock(mutex_);
    seen_.push_back(std::move(seen));
    return httplib::Server::HandlerResponse::Unhandled;
  });
}

TestServer::~TestServer() {
  // Opened before stop, because a handler blocked in waitOpen would otherwise keep the join
  // waiting.
  gate_.open();
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

void TestServer::start() {
  // The server picks a free loopback port and gives it back; a value of 0 or less means binding
  // failed.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    throw std::runtime_error("test server: cannot listen on 127.0.0.1");
  }
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    // Set when listening ends, so start() also stops waiting if listen fails and the server never
    // runs.
    listenEnded_ = true;
  });
  // A stop before the server runs would be lost, and its thread would wait for a connection for
  // ever.
  while (!server_->is_running() && !listenEnded_) {
    std::this_thread::yield();
  }
}

std::vector<SeenRequest> TestServer::seen() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

HeldPort::HeldPort(bool listening) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{};
  // The port is left at 0 so the system chooses one; getsockname reads the chosen port back into
  // address.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  const bool held = socket_ >= 0 &&
                    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                    (!listening || ::listen(socket_, 8) == 0) &&
                    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  // On any failed step the socket is closed before throwing, because the destructor does not run
  // for a constructor that throws.
  if (!held) {
    if (socket_ >= 0) {
      ::close(socket_);
    }
    throw std::runtime_error("held port: cannot bind on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
}

HeldPort::~HeldPort() {
  ::close(socket_);
}

}  // namespace kit_web_test
