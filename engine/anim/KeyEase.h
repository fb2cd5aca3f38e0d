#pragma once
#include <string_view>

namespace eng {

/// An easing curve from segment progress in [0, 1] to eased progress.
using KeyEaseFn = float (*)(float);

/// The curve of a keyframe segment by its Penner name ("Linear", "OutBack", ...); null for an unknown name.
/// "Step" is not a curve: a stepped key holds its value until the next key.
KeyEaseFn FindKeyEase(std::string_view name);

} // namespace eng
