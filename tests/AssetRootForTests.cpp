#include <cstdlib>

// Engines that a test starts without asset folders of its own find the build's asset root, as the game
// does beside its binary (the test binary sits elsewhere); a VR_ASSETS of the caller's is kept.
namespace {
const int kAssetRootForTests = setenv("VR_ASSETS", VR_BUILD_ASSETS, 0);
} // namespace
