// SPDX-License-Identifier: MIT
// exp-pow-hard-cases: hard-to-round arguments of expl and powl for the
// tests in test/data, with MPFR.
//
//   exp-pow-hard-cases exp-filter < expl.wc > test/data/expl_nearest.wc
//       keeps the arguments x whose e^x lies within 2^-20 ulp of a midpoint
//       between two neighbouring long doubles (hard for round to nearest)
//   exp-pow-hard-cases pow-search SEED COUNT > test/data/powl_nearest.txt
//       searches COUNT random (x, y) for x^y within 2^-20 ulp of a midpoint;
//       prints x, y and the distance in ulps
//
// "ulp" is the long double ulp of the exact value, 2^(e - 63) for a value in
// [2^e, 2^(e+1)); every value here is a normal long double.
#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr mpfr_prec_t precision = 512;

// The distance from v to the nearest midpoint of 64-bit significands, in
// ulps (0 to 0.5), as a double.
double midpoint_distance(mpfr_srcptr v) {
  mpfr_t scaled, whole;
  mpfr_inits2(precision, scaled, whole, static_cast<mpfr_ptr>(nullptr));
  // |v| * 2^(64 - exp) lies in [2^63, 2^64); its fraction is the position
  // within an ulp, and the midpoint sits at 1/2.
  mpfr_abs(scaled, v, MPFR_RNDN);
  mpfr_mul_2si(scaled, scaled, 64 - mpfr_get_exp(v), MPFR_RNDN);
  mpfr_floor(whole, scaled);
  mpfr_sub(scaled, scaled, whole, MPFR_RNDN);
  const double distance = std::abs(mpfr_get_d(scaled, MPFR_RNDN) - 0.5);
  mpfr_clears(scaled, whole, static_cast<mpfr_ptr>(nullptr));
  return distance;
}

std::uint64_t state;
std::uint64_t next() {  // splitmix64
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "exp-filter") == 0) {
    char line[256];
    mpfr_t x, v;
    mpfr_inits2(precision, x, v, static_cast<mpfr_ptr>(nullptr));
    long kept = 0, read = 0;
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
      if (line[0] == '#' || line[0] == '\n') continue;
      line[std::strcspn(line, "\n")] = 0;
      const long double a = std::strtold(line, nullptr);
      if (!(a == a) || a - a != 0) continue;  // NaN and infinities
      ++read;
      mpfr_set_ld(x, a, MPFR_RNDN);
      mpfr_exp(v, x, MPFR_RNDN);
      if (mpfr_zero_p(v) || mpfr_inf_p(v)) continue;
      if (midpoint_distance(v) < 0x1p-20) {
        std::printf("%s\n", line);
        ++kept;
      }
    }
    std::fprintf(stderr, "exp-pow-hard-cases: kept %ld of %ld arguments\n", kept, read);
    return 0;
  }
  if (argc == 4 && std::strcmp(argv[1], "pow-search") == 0) {
    // x random in [2^-20, 2^20), y random with |y| in [2^-4, 2^8), both
    // canonical encodings with random bits, either sign of y.
    state = std::strtoull(argv[2], nullptr, 0);
    const long count = std::atol(argv[3]);
    mpfr_t x, y, v;
    mpfr_inits2(precision, x, y, v, static_cast<mpfr_ptr>(nullptr));
    for (long i = 0; i < count; ++i) {
      const long double a = std::ldexp(static_cast<long double>(next() | (1ull << 63)), -63 + static_cast<int>(next() % 40) - 20);
      long double b = std::ldexp(static_cast<long double>(next() | (1ull << 63)), -63 + static_cast<int>(next() % 12) - 4);
      if (next() & 1) b = -b;
      mpfr_set_ld(x, a, MPFR_RNDN);
      mpfr_set_ld(y, b, MPFR_RNDN);
      mpfr_pow(v, x, y, MPFR_RNDN);
      const double distance = midpoint_distance(v);
      if (distance < 0x1p-20) std::printf("%La %La %a\n", a, b, distance);
    }
    return 0;
  }
  std::fprintf(stderr,
               "usage: exp-pow-hard-cases exp-filter < FILE\n"
               "       exp-pow-hard-cases pow-search SEED COUNT\n");
  return 2;
}
