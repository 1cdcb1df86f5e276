#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {

/// An open file descriptor, closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor();

  int Number() const { return number_; }
  bool IsOpen() const { return number_ >= 0; }

 private:
  int number_;
};

/// Starts the desktop's helper programs, never through a shell, and collects them when they have ended.
class Launcher {
 public:
  /// Returns the process id, or 0 if the program cannot be started. Its standard output goes to `output` if that is
  /// open.
  pid_t Start(std::vector<std::string> arguments, const Descriptor& output = Descriptor());
  void Interrupt(pid_t process);
  void Collect();

 private:
  std::vector<pid_t> running_;
};

}  // namespace platform
