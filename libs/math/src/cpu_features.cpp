// SPDX-License-Identifier: MIT
// The CPU's features, read when the library is loaded (tools/cpu_features.hpp).
#include "nelta/math/tools/cpu_features.hpp"

namespace nelta {
namespace math {
namespace tools {

const cpu_features cpu = detail::query_cpu_features();

}  // namespace tools
}  // namespace math
}  // namespace nelta
