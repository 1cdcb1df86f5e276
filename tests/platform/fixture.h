#pragma once

#include <gmock/gmock.h>
#include <stdlib.h>

#include "platform/platform.h"

namespace platform {

/// A simulated platform on a scratch folder.
class PlatformTest : public testing::Test {
 protected:
  PlatformTest() {
    std::string name = testing::TempDir() + "zaffrin-XXXXXX";
    scratch_ = mkdtemp(name.data());
    options_ = {.dataDir = scratch_ / "data", .simulatedStart = ParseUtc("2031-03-04T15:20:07Z"), .seed = 1};
  }

  ~PlatformTest() override {
    platform_.reset();
    std::filesystem::remove_all(scratch_);
  }

  /// Ends the running platform, if any, and starts one from `options_`. Returns the error.
  std::string Start() {
    platform_.reset();
    std::string error;
    platform_ = Platform::Create(options_, error);
    return error;
  }

  std::filesystem::path scratch_;
  Options options_;
  std::unique_ptr<Platform> platform_;
};

}  // namespace platform
