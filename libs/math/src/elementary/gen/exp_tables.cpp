// SPDX-License-Identifier: MIT
// Prints the constants and tables of exp_kernel.hpp, computed with MPFR at
// 1024 bits and rounded once (to nearest unless the name says floor):
//
//   g++ -O2 -o exp_tables libs/math/src/elementary/gen/exp_tables.cpp -lmpfr -lgmp
//   ./exp_tables
//
// Each value is an unsigned integer N standing for N * 2^-f; it is printed
// as 64-bit hex limbs, most significant first.
#include <gmp.h>
#include <mpfr.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr mpfr_prec_t precision = 1024;

// Prints round(v * 2^f) (or floor) as `limbs` 64-bit limbs.
void print_fixed(const char* indent, mpfr_srcptr v, int f, int limbs, bool floor_it,
                 const char* tail) {
  mpfr_t s;
  mpfr_init2(s, precision);
  mpfr_mul_2si(s, v, f, MPFR_RNDN);
  mpfr_rint(s, s, floor_it ? MPFR_RNDD : MPFR_RNDN);
  mpz_t z, limb;
  mpz_init(z);
  mpz_init(limb);
  mpfr_get_z(z, s, MPFR_RNDN);
  if (mpz_sizeinbase(z, 2) > static_cast<size_t>(64 * limbs)) {
    std::fprintf(stderr, "exp_tables: a value does not fit in %d limbs\n", limbs);
    std::exit(1);
  }
  std::printf("%s{", indent);
  for (int i = limbs - 1; i >= 0; --i) {
    mpz_tdiv_q_2exp(limb, z, 64 * i);
    mpz_fdiv_r_2exp(limb, limb, 64);
    std::printf("0x%016lxu%s", mpz_get_ui(limb), i ? ", " : "");
  }
  std::printf("}%s\n", tail);
  mpz_clear(z);
  mpz_clear(limb);
  mpfr_clear(s);
}

// The 64 bits of v * 2^f below its floor(v * 2^f) part, rounded.
void print_next_limb(const char* name, mpfr_srcptr v, int f) {
  mpfr_t s, w;
  mpfr_inits2(precision, s, w, static_cast<mpfr_ptr>(nullptr));
  mpfr_mul_2si(s, v, f, MPFR_RNDN);
  mpfr_floor(w, s);
  mpfr_sub(s, s, w, MPFR_RNDN);
  mpfr_mul_2si(s, s, 64, MPFR_RNDN);
  mpfr_rint(s, s, MPFR_RNDN);
  std::printf("%s = 0x%016lxu\n", name, mpfr_get_ui(s, MPFR_RNDN));
  mpfr_clears(s, w, static_cast<mpfr_ptr>(nullptr));
}

}  // namespace

int main() {
  mpfr_t ln2, v, one;
  mpfr_inits2(precision, ln2, v, one, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_log2(ln2, MPFR_RNDN);
  mpfr_set_ui(one, 1, MPFR_RNDN);

  std::printf("// fast reduction\n");
  mpfr_ui_div(v, 1, ln2, MPFR_RNDN);
  mpfr_mul_2si(v, v, 62, MPFR_RNDN);
  mpfr_floor(v, v);
  std::printf("inverse_ln2 = floor(2^62/ln2) = 0x%016lxu\n", mpfr_get_ui(v, MPFR_RNDN));
  mpfr_div_2si(v, ln2, 17, MPFR_RNDN);
  std::printf("ln2_step (ln2/2^17, floor, 2^-128):\n");
  print_fixed("  ", v, 128, 2, true, "");
  print_next_limb("ln2_step_low (2^-192)", v, 128);
  std::printf("ln2_accurate (ln2, floor, 2^-254):\n");
  print_fixed("  ", ln2, 254, 4, true, "");
  print_next_limb("ln2_accurate_low (2^-318)", ln2, 254);
  for (int n : {6, 24, 120}) {
    mpfr_ui_div(v, 1, one, MPFR_RNDN);
    mpfr_div_ui(v, v, n, MPFR_RNDN);
    mpfr_mul_2si(v, v, 64, MPFR_RNDN);
    mpfr_rint(v, v, MPFR_RNDN);
    std::printf("1/%d (2^-64) = 0x%016lxu\n", n, mpfr_get_ui(v, MPFR_RNDN));
  }

  // 2^(i/256), i = 0..255, and 2^(j/2^17), j = 0..511, in units of 2^-127.
  std::printf("// exp2_coarse[256]: 2^(i/256), 2^-127\n");
  for (int i = 0; i < 256; ++i) {
    mpfr_set_si_2exp(v, i, -8, MPFR_RNDN);
    mpfr_exp2(v, v, MPFR_RNDN);
    print_fixed("    ", v, 127, 2, false, ",");
  }
  std::printf("// exp2_fine[512]: 2^(j/2^17), 2^-127\n");
  for (int j = 0; j < 512; ++j) {
    mpfr_set_si_2exp(v, j, -17, MPFR_RNDN);
    mpfr_exp2(v, v, MPFR_RNDN);
    print_fixed("    ", v, 127, 2, false, ",");
  }
  mpfr_clears(ln2, v, one, static_cast<mpfr_ptr>(nullptr));
  return 0;
}
