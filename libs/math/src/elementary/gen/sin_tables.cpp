// SPDX-License-Identifier: MIT
// Prints the constant tables of libs/math/src/elementary/sin.cpp, computed
// with MPFR:
//   g++ -O2 -o sin_tables sin_tables.cpp -lmpfr -lgmp && ./sin_tables
//
// - sin(k/64) and cos(k/64) for k = 1 .. 100, as 256-bit fractions
//   (value * 2^256, rounded to nearest: error <= 2^-257), most significant
//   limb first;
// - the Taylor coefficients 1/(2n+1)!, n = 1 .. 14, and 1/(2n)!, n = 1 .. 14,
//   in the same form;
// - pi/2 * 2^255 rounded to nearest, 256 bits;
// - the bits of 2/pi after the binary point, preceded by 128 zero bits, 64
//   to a word, truncated (each word is exact: the bits themselves).
#include <gmp.h>
#include <mpfr.h>

#include <cstdio>

namespace {

constexpr int table_size = 100;
constexpr int sin_terms = 14;
constexpr int cos_terms = 14;
constexpr int two_over_pi_words = 264;

// Prints round(v * 2^bits) as bits/64 hexadecimal limbs, most significant
// first.  0 <= v * 2^bits < 2^bits.
void print_fixed(mpfr_srcptr v, int bits, const char* comment) {
  mpz_t z;
  mpz_init(z);
  mpfr_t scaled;
  mpfr_init2(scaled, 20000);
  mpfr_mul_2si(scaled, v, bits, MPFR_RNDN);
  mpfr_get_z(z, scaled, MPFR_RNDN);
  std::printf("    {");
  for (int limb = bits / 64 - 1; limb >= 0; --limb) {
    mpz_t part;
    mpz_init(part);
    mpz_fdiv_q_2exp(part, z, 64 * limb);
    mpz_fdiv_r_2exp(part, part, 64);
    std::printf("0x%016lxu%s", mpz_get_ui(part), limb ? ", " : "");
    mpz_clear(part);
  }
  std::printf("},  // %s\n", comment);
  mpfr_clear(scaled);
  mpz_clear(z);
}

}  // namespace

int main() {
  mpfr_t a, v;
  mpfr_init2(a, 20000);
  mpfr_init2(v, 20000);
  char comment[64];

  std::printf("// sin(k/64), k = 1 .. %d\n", table_size);
  for (int k = 1; k <= table_size; ++k) {
    mpfr_set_si(a, k, MPFR_RNDN);
    mpfr_div_ui(a, a, 64, MPFR_RNDN);  // exact
    mpfr_sin(v, a, MPFR_RNDN);
    std::snprintf(comment, sizeof comment, "%d", k);
    print_fixed(v, 256, comment);
  }
  std::printf("// cos(k/64), k = 1 .. %d\n", table_size);
  for (int k = 1; k <= table_size; ++k) {
    mpfr_set_si(a, k, MPFR_RNDN);
    mpfr_div_ui(a, a, 64, MPFR_RNDN);
    mpfr_cos(v, a, MPFR_RNDN);
    std::snprintf(comment, sizeof comment, "%d", k);
    print_fixed(v, 256, comment);
  }
  std::printf("// 1/(2n+1)!, n = 1 .. %d\n", sin_terms);
  for (int n = 1; n <= sin_terms; ++n) {
    mpfr_fac_ui(a, 2 * n + 1, MPFR_RNDN);  // exact at this precision
    mpfr_ui_div(v, 1, a, MPFR_RNDN);
    std::snprintf(comment, sizeof comment, "1/%d!", 2 * n + 1);
    print_fixed(v, 256, comment);
  }
  std::printf("// 1/(2n)!, n = 1 .. %d\n", cos_terms);
  for (int n = 1; n <= cos_terms; ++n) {
    mpfr_fac_ui(a, 2 * n, MPFR_RNDN);
    mpfr_ui_div(v, 1, a, MPFR_RNDN);
    std::snprintf(comment, sizeof comment, "1/%d!", 2 * n);
    print_fixed(v, 256, comment);
  }
  std::printf("// pi/2 * 2^255\n");
  mpfr_const_pi(v, MPFR_RNDN);
  mpfr_div_2ui(v, v, 2, MPFR_RNDN);  // pi/4: print_fixed wants a value below 1
  print_fixed(v, 256, "pi/4 * 2^256 = pi/2 * 2^255");

  std::printf("// 2/pi, 128 zero bits first\n");
  mpfr_const_pi(a, MPFR_RNDN);
  mpfr_ui_div(v, 2, a, MPFR_RNDN);  // 20000 bits, far more than printed
  mpfr_div_2ui(v, v, 128, MPFR_RNDN);
  mpz_t z, part;
  mpz_init(z);
  mpz_init(part);
  mpfr_mul_2si(v, v, 64 * two_over_pi_words, MPFR_RNDN);
  mpfr_get_z(z, v, MPFR_RNDZ);
  for (int w = 0; w < two_over_pi_words; ++w) {
    mpz_fdiv_q_2exp(part, z, 64 * (two_over_pi_words - 1 - w));
    mpz_fdiv_r_2exp(part, part, 64);
    std::printf("0x%016lxu,%s", mpz_get_ui(part), w % 4 == 3 ? "\n" : " ");
  }
  std::printf("\n");
  mpz_clear(part);
  mpz_clear(z);
  mpfr_clear(v);
  mpfr_clear(a);
  return 0;
}
