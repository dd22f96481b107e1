// SPDX-License-Identifier: MIT
// The CPU's features, read when the library is loaded (tools/cpu_features.hpp).
// Only x86 reads them; elsewhere they are constants of the header.
#include "nelta/math/tools/cpu_features.hpp"

#if defined(NELTA_MATH_X86)

namespace nelta {
namespace math {
namespace tools {

const cpu_features cpu = detail::query_cpu_features();

}  // namespace tools
}  // namespace math
}  // namespace nelta

#endif
