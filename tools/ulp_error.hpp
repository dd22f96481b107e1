// SPDX-License-Identifier: MIT
// The error of a result against its MPFR value, as nelta-eval --compare and
// nelta-accuracy show it.
#ifndef NELTA_TOOLS_ULP_ERROR_HPP
#define NELTA_TOOLS_ULP_ERROR_HPP

#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>

#include "oracle.hpp"

namespace nelta_tools {

// |result - exact| in ulps of the exact value, at the precision of the
// result's type.  Where the exact value is beyond the type's range, the
// infinity it rounds to is the right result and has no error.
template <class T>
double result_error(T result, const nelta_test::exact& value) {
  const T nearest = std::is_same_v<T, double> ? nelta_test::round_to_double(value)
                                              : nelta_test::round_to_long_double(value);
  if (std::isinf(nearest) && result == nearest) return 0;
  return nelta_test::ulp_error(result, value);
}

// An error in ulps for a table: three decimals, or four digits from 100 on.
inline std::string ulps_text(double error) {
  if (std::isinf(error)) return "inf";
  char buf[32];
  std::snprintf(buf, sizeof buf, error < 100 ? "%.3f" : "%.4g", error);
  return buf;
}

}  // namespace nelta_tools

#endif
