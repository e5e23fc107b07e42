// A tiny HTTP server on 127.0.0.1 for tests: answers every request with one
// fixed reply, or holds the connection without answering until it is
// destroyed. It runs on its own thread and never sleeps.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmora::testing {

class LocalHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    bool hold = false;  // never answer
  };

  explicit LocalHttpServer(Reply reply) : reply_(std::move(reply)) {
    listen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listen_, 8);
    socklen_t len = sizeof addr;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (pipe2(stop_, O_CLOEXEC) != 0) stop_[0] = stop_[1] = -1;
    thread_ = std::thread([this] { Run(); });
  }

  ~LocalHttpServer() {
    const char c = 'x';
    if (write(stop_[1], &c, 1) < 0) {
    }
    thread_.join();
    close(listen_);
    close(stop_[0]);
    close(stop_[1]);
  }

  std::string Url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  std::vector<std::string> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  // Waits for `fd` or the stop signal; false on stop.
  bool WaitFor(int fd) {
    pollfd p[2] = {{fd, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    for (;;) {
      if (poll(p, 2, -1) < 0) continue;
      if (p[1].revents != 0) return false;
      if (p[0].revents != 0) return true;
    }
  }

  void Run() {
    while (WaitFor(listen_)) {
      const int client = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      std::string request;
      char buf[4096];
      bool stopped = false;
      while (request.find("\r\n\r\n") == std::string::npos) {
        if (!WaitFor(client)) {
          stopped = true;
          break;
        }
        const ssize_t n = read(client, buf, sizeof buf);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
      }
      if (stopped) {
        close(client);
        return;
      }
      if (reply_.hold) {
        pollfd p{stop_[0], POLLIN, 0};
        while (poll(&p, 1, -1) < 0) {
        }
        close(client);
        return;
      }
      const std::string out = "HTTP/1.1 " + std::to_string(reply_.status) +
                              " X\r\nContent-Length: " + std::to_string(reply_.body.size()) +
                              "\r\nConnection: close\r\n\r\n" + reply_.body;
      size_t done = 0;
      while (done < out.size()) {
        const ssize_t n = write(client, out.data() + done, out.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
      close(client);
    }
  }

  Reply reply_;
  int listen_ = -1;
  int port_ = 0;
  int stop_[2] = {-1, -1};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
};

}  // namespace velmora::testing
