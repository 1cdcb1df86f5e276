#pragma once

#include <filesystem>

namespace zaffrin {

// An installed game finds these in share/zaffrin beside its bin folder; any other uses the tree that it was built in.
std::filesystem::path AssetFolder();
std::filesystem::path SoundFolder();

}  // namespace zaffrin
