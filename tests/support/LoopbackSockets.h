#pragma once
// The few socket calls the test servers and the benchmarks' servers share: loopback listening,
// connecting, whole writes.

#include <string>

namespace testsupport {

// A socket listening on 127.0.0.1 on a port the system picks; -1 on failure.
int ListenOnLoopback();
int BoundPort(int fd);
// A connection to 127.0.0.1:port with Nagle off (small writes must not wait); -1 on failure.
int ConnectToLoopback(int port);
void NoDelay(int fd);
bool WriteAll(int fd, const char* data, std::size_t size);

// Closes a descriptor once; the owner of every socket here.
class Fd {
  public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    Fd& operator=(Fd&&) = delete;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return m_fd; }
    // Wakes every thread blocked on the socket; the descriptor stays open until destruction.
    void Shutdown() const;

  private:
    int m_fd;
};

}  // namespace testsupport
