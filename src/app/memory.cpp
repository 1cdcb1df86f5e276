#include "app/memory.h"

#include <fstream>
#include <string>

namespace zaffrin {
namespace {

/// A line such as "VmRSS:     123456 kB" of the process's status.
std::size_t StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stoull(line.substr(field.size() + 1)) * 1024;
  }
  return 0;
}

}  // namespace

std::size_t ResidentBytes() { return StatusKilobytes("VmRSS"); }
std::size_t PeakResidentBytes() { return StatusKilobytes("VmHWM"); }

}  // namespace zaffrin
