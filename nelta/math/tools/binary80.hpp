// SPDX-License-Identifier: MIT
// binary80: the x87 extended format in integer arithmetic, for targets whose
// long double is something else.
//
// A value is what the x87 holds in a register: a 64-bit significand with an
// explicit integer bit, a 15-bit exponent biased by 16383, and a sign; the
// fields are laid out as the x87 stores them, so that on x86-64 the bytes of
// a binary80 and of the long double with the same value are the same.  Every
// operation gives the x87's result at 64-bit precision, bit for bit:
//
// - +, -, *, / and sqrt are correctly rounded in the caller's rounding mode
//   (read with fegetround on every inexact operation, as the x87 reads its
//   control word; to nearest in a constant expression, as a compiler folds
//   one), with gradual underflow and the x87's overflow to infinity or to
//   the largest finite value;
// - a NaN operand gives that NaN made quiet; of two NaNs the one with the
//   larger significand wins, the quiet bit included (of equal ones, the
//   positive); an invalid operation
//   (inf - inf, 0 * inf, 0/0, inf/inf, sqrt of a negative number) gives the
//   x87's default NaN, negative with only the quiet bit set;
// - conversions from double and from the integer types are exact; the
//   conversion to double is the x87's store: one rounding to 53 bits in the
//   double's exponent range, a NaN keeping the top of its payload, and the
//   store's overflow and underflow flags raised (no operation raises a flag
//   otherwise);
// - floor, trunc, frexp and ldexp work on the fields, exactly.
//
// Only canonical encodings are produced, and only they are expected: no
// unnormals, pseudo-denormals, pseudo-infinities or pseudo-NaNs.
#ifndef NELTA_MATH_TOOLS_BINARY80_HPP
#define NELTA_MATH_TOOLS_BINARY80_HPP

#include <cfenv>
#include <cstdint>
#include <limits>

namespace nelta {
namespace math {
namespace tools {

class binary80 {
 public:
  constexpr binary80() : significand_(0), sign_exponent_(0) {}
  constexpr binary80(double x) : binary80(from_double(x)) {}  // NOLINT: exact, as the x87's load
  constexpr binary80(int n) : binary80(static_cast<long long>(n)) {}
  constexpr binary80(long n) : binary80(static_cast<long long>(n)) {}
  constexpr binary80(long long n) : binary80() {
    const bool negative = n < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    *this = from_integer(negative, magnitude);
  }
  constexpr binary80(unsigned n) : binary80(static_cast<unsigned long long>(n)) {}
  constexpr binary80(unsigned long n) : binary80(static_cast<unsigned long long>(n)) {}
  constexpr binary80(unsigned long long n) : binary80(from_integer(false, n)) {}

  static constexpr binary80 from_fields(bool negative, unsigned biased_exponent,
                                        std::uint64_t significand) {
    return binary80(significand,
                    static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | biased_exponent));
  }
  constexpr std::uint64_t significand() const { return significand_; }
  constexpr unsigned biased_exponent() const { return sign_exponent_ & 0x7FFFu; }
  constexpr bool negative() const { return (sign_exponent_ & 0x8000u) != 0; }
  constexpr bool is_nan() const {
    return biased_exponent() == max_biased && (significand_ << 1) != 0;
  }
  constexpr bool is_inf() const {
    return biased_exponent() == max_biased && (significand_ << 1) == 0;
  }
  constexpr bool is_zero() const { return biased_exponent() == 0 && significand_ == 0; }

  explicit constexpr operator double() const;

  friend constexpr binary80 operator+(const binary80& a, const binary80& b) { return add(a, b, false); }
  friend constexpr binary80 operator-(const binary80& a, const binary80& b) { return add(a, b, true); }
  friend constexpr binary80 operator*(const binary80& a, const binary80& b);
  friend constexpr binary80 operator/(const binary80& a, const binary80& b);
  friend constexpr binary80 operator-(const binary80& a) {
    return binary80(a.significand_, static_cast<std::uint16_t>(a.sign_exponent_ ^ 0x8000u));
  }
  friend constexpr binary80 operator+(const binary80& a) { return a; }
  constexpr binary80& operator+=(const binary80& b) { return *this = *this + b; }
  constexpr binary80& operator-=(const binary80& b) { return *this = *this - b; }
  constexpr binary80& operator*=(const binary80& b) { return *this = *this * b; }
  constexpr binary80& operator/=(const binary80& b) { return *this = *this / b; }

  friend constexpr bool operator==(const binary80& a, const binary80& b) { return compare(a, b) == 0; }
  friend constexpr bool operator!=(const binary80& a, const binary80& b) { return compare(a, b) != 0; }
  friend constexpr bool operator<(const binary80& a, const binary80& b) { return compare(a, b) == -1; }
  friend constexpr bool operator>(const binary80& a, const binary80& b) { return compare(a, b) == 1; }
  friend constexpr bool operator<=(const binary80& a, const binary80& b) {
    const int c = compare(a, b);
    return c == -1 || c == 0;
  }
  friend constexpr bool operator>=(const binary80& a, const binary80& b) {
    const int c = compare(a, b);
    return c == 1 || c == 0;
  }

  friend binary80 sqrt(const binary80& x);
  friend constexpr binary80 fabs(const binary80& x) {
    return binary80(x.significand_, static_cast<std::uint16_t>(x.sign_exponent_ & 0x7FFFu));
  }
  friend constexpr binary80 floor(const binary80& x) { return to_whole(x, true); }
  friend constexpr binary80 trunc(const binary80& x) { return to_whole(x, false); }
  friend constexpr binary80 frexp(const binary80& x, int* exponent);
  friend constexpr binary80 ldexp(const binary80& x, int exponent);

  static constexpr unsigned bias = 16383;
  static constexpr unsigned max_biased = 0x7FFF;

 private:
  using u128 = unsigned __int128;

  constexpr binary80(std::uint64_t significand, std::uint16_t sign_exponent)
      : significand_(significand), sign_exponent_(sign_exponent) {}

  // A finite nonzero value as m * 2^(e - 63) with the top bit of m set.
  struct unpacked {
    bool negative;
    int e;
    std::uint64_t m;
  };
  static constexpr unpacked unpack(const binary80& x);

  static constexpr binary80 from_double(double x);
  static constexpr binary80 from_integer(bool negative, std::uint64_t magnitude);
  static constexpr binary80 default_nan() { return from_fields(true, max_biased, 0xC000000000000000u); }
  static constexpr binary80 quieted(const binary80& x) {
    return binary80(x.significand_ | 0x4000000000000000u, x.sign_exponent_);
  }
  static constexpr binary80 nan_of(const binary80& a, const binary80& b);
  static constexpr binary80 signed_zero(bool negative) { return from_fields(negative, 0, 0); }
  static constexpr binary80 infinity(bool negative) {
    return from_fields(negative, max_biased, 0x8000000000000000u);
  }
  static constexpr binary80 round(bool negative, int e, u128 r, bool sticky);
  static constexpr binary80 add(const binary80& a, const binary80& b, bool subtract);
  static constexpr binary80 to_whole(const binary80& x, bool toward_minus_infinity);
  // -1, 0, 1 for a < b, a == b, a > b; 2 when unordered.
  static constexpr int compare(const binary80& a, const binary80& b);

  std::uint64_t significand_;
  std::uint16_t sign_exponent_;
};

namespace binary80_detail {

constexpr int bit_length(unsigned __int128 r) {
  const std::uint64_t high = static_cast<std::uint64_t>(r >> 64);
  if (high != 0) return 128 - __builtin_clzll(high);
  const std::uint64_t low = static_cast<std::uint64_t>(r);
  return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// The caller's rounding mode as fegetround gives it, read inline from the
// register that holds it: the x87 control word's rounding field, where the
// x87 itself would read it, or FPCR's RMode on aarch64; the FE_ macros are
// those fields' bits on both.  The call to fegetround cost about a quarter
// of a multiplication.
inline int current_rounding_mode() {
#if defined(__x86_64__) || defined(__i386__)
  std::uint16_t control;
  __asm__ volatile("fnstcw %0"
                   : "=m"(control));
  return control & (FE_TONEAREST | FE_DOWNWARD | FE_UPWARD | FE_TOWARDZERO);
#elif defined(__aarch64__)
  std::uint64_t control;
  __asm__ volatile("mrs %0, fpcr"
                   : "=r"(control));
  return static_cast<int>(control & (FE_TONEAREST | FE_DOWNWARD | FE_UPWARD | FE_TOWARDZERO));
#else
  return std::fegetround();
#endif
}

// The caller's rounding mode, as the x87 reads it from its control word on
// every operation; in a constant expression round to nearest, as a compiler
// folds a constant long double expression.
constexpr int rounding_mode() {
  return __builtin_is_constant_evaluated() ? FE_TONEAREST : current_rounding_mode();
}

// The conversion to double raises the x87 store's overflow and underflow
// flags, which the caller may test or trap; the arithmetic raises none.
constexpr void raise_flags(int flags) {
  if (!__builtin_is_constant_evaluated()) std::feraiseexcept(flags);
}

// Whether a result inexact by `rest` (below the last kept bit) is rounded
// away from zero, given the half-unit `guard` bit and the parity of what is
// kept, in the caller's rounding mode.
constexpr bool rounds_away(bool negative, bool odd, bool guard, bool rest) {
  switch (rounding_mode()) {
    case FE_TOWARDZERO:
      return false;
    case FE_UPWARD:
      return !negative && (guard || rest);
    case FE_DOWNWARD:
      return negative && (guard || rest);
    default:
      return guard && (rest || odd);
  }
}

// Where a result too large for the format goes: to infinity, or, rounding
// toward zero or away from the result's side, to the largest finite value.
constexpr bool overflows_to_infinity(bool negative) {
  switch (rounding_mode()) {
    case FE_TOWARDZERO:
      return false;
    case FE_UPWARD:
      return !negative;
    case FE_DOWNWARD:
      return negative;
    default:
      return true;
  }
}

// The integer significand q of `precision` bits and the biased exponent of
// the value r * 2^(e - 127) (r != 0, plus `sticky` below it) rounded to a
// binary format whose smallest normal biased exponent is 1 and whose largest
// finite one is max_finite_biased; biased 0 is a subnormal or zero.  An
// overflow is flagged and left to the caller's format.
struct rounded {
  std::uint64_t q;
  int biased;
  bool overflow;
};

constexpr rounded round_to_format(bool negative, int e, unsigned __int128 r, bool sticky,
                                  int precision, int bias, int max_finite_biased) {
  const int length = bit_length(r);
  e -= 128 - length;  // now the leading bit of r is bit length - 1 at exponent e
  int biased = e + bias;
  // Bits of r to drop: those below the precision, or more for a subnormal.
  int drop = length - precision;
  if (biased < 1) {
    drop += 1 - biased;
    biased = 1;
  }
  unsigned __int128 q = 0;
  bool guard = false, rest = false;
  if (drop <= 0) {
    q = r << -drop;
    guard = false;
    rest = sticky;
  } else if (drop > 128) {
    q = 0;
    guard = false;
    rest = true;
  } else {
    q = drop == 128 ? 0 : r >> drop;
    guard = ((r >> (drop - 1)) & 1) != 0;
    const unsigned __int128 below = drop == 1 ? 0 : r << (129 - drop);
    rest = sticky || below != 0;
  }
  // An exact result is the same in every mode, which is then not read.
  if ((guard || rest) && rounds_away(negative, (q & 1) != 0, guard, rest)) {
    ++q;
    if (q >> precision) {  // carried into a new leading bit
      q >>= 1;
      ++biased;
    }
  }
  // A result below the normal range has biased 1 only if rounding reached
  // the leading bit; otherwise it is subnormal (or zero).
  if (!(q >> (precision - 1))) biased = 0;
  return {static_cast<std::uint64_t>(q), biased, biased > max_finite_biased};
}

}  // namespace binary80_detail

constexpr binary80::unpacked binary80::unpack(const binary80& x) {
  const int biased = static_cast<int>(x.biased_exponent());
  if (biased != 0) return {x.negative(), biased - static_cast<int>(bias), x.significand_};
  const int shift = __builtin_clzll(x.significand_);  // a subnormal: normalise it
  return {x.negative(), 1 - static_cast<int>(bias) - shift, x.significand_ << shift};
}

constexpr binary80 binary80::round(bool negative, int e, u128 r, bool sticky) {
  // A normal result, as nearly every one is, on the two halves of r with its
  // leading bit moved to bit 127: the significand is the high half, the
  // guard bit and the rest are the low half's.
  const std::uint64_t r_high = static_cast<std::uint64_t>(r >> 64);
  const int shift = r_high != 0 ? __builtin_clzll(r_high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(r));
  const int biased = e - shift + static_cast<int>(bias);
  if (biased >= 1 && biased < static_cast<int>(max_biased) - 1) {
    const u128 normalised = r << shift;
    std::uint64_t q = static_cast<std::uint64_t>(normalised >> 64);
    const std::uint64_t low = static_cast<std::uint64_t>(normalised);
    const bool guard = (low >> 63) != 0;
    const bool rest = sticky || (low << 1) != 0;
    unsigned rounded_biased = static_cast<unsigned>(biased);
    if ((guard || rest) && binary80_detail::rounds_away(negative, (q & 1) != 0, guard, rest)) {
      if (++q == 0) {  // carried into a new leading bit, still finite below max_biased - 1
        q = std::uint64_t(1) << 63;
        ++rounded_biased;
      }
    }
    return from_fields(negative, rounded_biased, q);
  }
  const binary80_detail::rounded q =
      binary80_detail::round_to_format(negative, e, r, sticky, 64, bias, max_biased - 1);
  if (q.overflow) {
    if (binary80_detail::overflows_to_infinity(negative)) return infinity(negative);
    return from_fields(negative, max_biased - 1, ~std::uint64_t(0));
  }
  return from_fields(negative, static_cast<unsigned>(q.biased), q.q);
}

constexpr binary80 binary80::from_integer(bool negative, std::uint64_t magnitude) {
  if (magnitude == 0) return signed_zero(false);
  return round(negative, 63, u128(magnitude) << 64, false);  // exact: at most 64 bits
}

constexpr binary80 binary80::from_double(double x) {
  const std::uint64_t bits = __builtin_bit_cast(std::uint64_t, x);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
  if (biased == 0x7FF) {
    if (fraction == 0) return infinity(negative);
    return from_fields(negative, max_biased, 0xC000000000000000u | (fraction << 11));
  }
  if (biased == 0) {
    if (fraction == 0) return signed_zero(negative);
    // fraction * 2^-1074 = (fraction << 75) * 2^(-1074 - 75), leading bit at 127 - clz
    return round(negative, -1074 + 52, u128(fraction) << 75, false);
  }
  // A normal double: the same value with the integer bit explicit, exactly.
  return from_fields(negative, static_cast<unsigned>(biased - 1023 + static_cast<int>(bias)),
                     (std::uint64_t(1) << 63) | (fraction << 11));
}

constexpr binary80::operator double() const {
  std::uint64_t bits = 0;
  const std::uint64_t sign = negative() ? std::uint64_t(1) << 63 : 0;
  if (biased_exponent() == max_biased) {
    // An infinity, or a NaN that keeps the top 52 bits of its fraction.
    const std::uint64_t fraction = (significand_ << 1) >> 12;
    bits = sign | (std::uint64_t(0x7FF) << 52) |
           (is_nan() ? fraction | (std::uint64_t(1) << 51) : 0);
  } else if (is_zero()) {
    bits = sign;
  } else {
    const unpacked u = unpack(*this);
    const binary80_detail::rounded q =
        binary80_detail::round_to_format(u.negative, u.e, u128(u.m) << 64, false, 53, 1023, 2046);
    if (q.overflow) {
      bits = binary80_detail::overflows_to_infinity(u.negative)
                 ? sign | (std::uint64_t(0x7FF) << 52)
                 : sign | ((std::uint64_t(2046) << 52) | ((std::uint64_t(1) << 52) - 1));
      binary80_detail::raise_flags(FE_OVERFLOW | FE_INEXACT);
    } else {
      bits = sign | (std::uint64_t(q.biased) << 52) | (q.q & ((std::uint64_t(1) << 52) - 1));
      // The x87 finds a result tiny before rounding it.
      if (u.e < -1022 && binary80(__builtin_bit_cast(double, bits)) != *this) {
        binary80_detail::raise_flags(FE_UNDERFLOW | FE_INEXACT);
      }
    }
  }
  return __builtin_bit_cast(double, bits);
}

constexpr binary80 binary80::nan_of(const binary80& a, const binary80& b) {
  if (!b.is_nan()) return quieted(a);
  if (!a.is_nan()) return quieted(b);
  // Of two NaNs, the one with the larger significand: a quiet NaN before a
  // signalling one, and between two of a kind the larger payload; of two
  // with the same significand, the positive one.
  if (a.significand_ != b.significand_) return quieted(b.significand_ > a.significand_ ? b : a);
  return quieted(a.negative() ? b : a);
}

constexpr binary80 binary80::add(const binary80& a, const binary80& b_in, bool subtract) {
  const binary80 b = subtract ? -b_in : b_in;
  if (a.is_nan() || b.is_nan()) return nan_of(a, b_in);
  if (a.is_inf() || b.is_inf()) {
    if (a.is_inf() && b.is_inf() && a.negative() != b.negative()) return default_nan();
    return a.is_inf() ? a : b;
  }
  if (a.is_zero() || b.is_zero()) {
    if (!a.is_zero()) return a;
    if (!b.is_zero()) return b;
    if (a.negative() == b.negative()) return a;
    return signed_zero(binary80_detail::rounding_mode() == FE_DOWNWARD);
  }
  unpacked x = unpack(a), y = unpack(b);
  if (y.e > x.e || (y.e == x.e && y.m > x.m)) {
    const unpacked t = x;
    x = y;
    y = t;
  }
  // |x| >= |y|.  Both significands at bit 126, one bit of headroom for a
  // carry; what is shifted out of y is kept as a sticky bit in its last
  // place, which lies far below the 66 bits that rounding looks at.
  const int distance = x.e - y.e;
  const u128 xs = u128(x.m) << 63;
  u128 ys = u128(y.m) << 63;
  if (distance >= 128) {
    ys = 1;
  } else if (distance > 0) {
    const bool lost = (ys << (128 - distance)) != 0;
    ys = (ys >> distance) | (lost ? 1 : 0);
  }
  if (x.negative == y.negative) return round(x.negative, x.e + 1, xs + ys, false);
  const u128 difference = xs - ys;
  if (difference == 0) return signed_zero(binary80_detail::rounding_mode() == FE_DOWNWARD);
  return round(x.negative, x.e + 1, difference, false);
}

constexpr binary80 operator*(const binary80& a, const binary80& b) {
  const bool negative = a.negative() != b.negative();
  if (a.is_nan() || b.is_nan()) return binary80::nan_of(a, b);
  if (a.is_inf() || b.is_inf()) {
    if (a.is_zero() || b.is_zero()) return binary80::default_nan();
    return binary80::infinity(negative);
  }
  if (a.is_zero() || b.is_zero()) return binary80::signed_zero(negative);
  const binary80::unpacked x = binary80::unpack(a), y = binary80::unpack(b);
  // m_x * m_y < 2^128: value (m_x m_y) * 2^(e_x + e_y - 126).
  return binary80::round(negative, x.e + y.e + 1, binary80::u128(x.m) * y.m, false);
}

constexpr binary80 operator/(const binary80& a, const binary80& b) {
  const bool negative = a.negative() != b.negative();
  if (a.is_nan() || b.is_nan()) return binary80::nan_of(a, b);
  if (a.is_inf()) return b.is_inf() ? binary80::default_nan() : binary80::infinity(negative);
  if (b.is_inf()) return binary80::signed_zero(negative);
  if (b.is_zero()) return a.is_zero() ? binary80::default_nan() : binary80::infinity(negative);
  if (a.is_zero()) return binary80::signed_zero(negative);
  const binary80::unpacked x = binary80::unpack(a), y = binary80::unpack(b);
  // q = floor(m_x 2^65 / m_y), in (2^64, 2^66): 65 or 66 bits, one more than
  // rounding needs beyond the guard bit; the remainder decides the rest.
  using u128 = binary80::u128;
  const u128 numerator = u128(x.m) << 64;
  const u128 q1 = numerator / y.m;
  const u128 r1 = numerator - q1 * y.m;  // one division, not a second for the remainder
  const bool next_bit = (r1 << 1) >= y.m;
  const u128 q = (q1 << 1) | (next_bit ? 1 : 0);
  const u128 remainder = (r1 << 1) - (next_bit ? u128(y.m) : 0);
  // value = q * 2^(e_x - e_y - 65), so q's bit 127 stands at e_x - e_y + 62.
  return binary80::round(negative, x.e - y.e + 62, q, remainder != 0);
}

inline binary80 sqrt(const binary80& x) {
  using u128 = binary80::u128;
  if (x.is_nan()) return binary80::quieted(x);
  if (x.is_zero()) return x;
  if (x.negative()) return binary80::default_nan();
  if (x.is_inf()) return x;
  const binary80::unpacked u = binary80::unpack(x);
  // x = n * 2^(e - 63 - shift) with an even exponent and n in [2^126, 2^128);
  // then sqrt(x) = sqrt(n) * 2^((e - 63 - shift) / 2) with sqrt(n) in
  // [2^63, 2^64): r = floor(sqrt(n)) holds all 64 bits and the remainder
  // n - r^2 the rest.  sqrt(n) is never r + 1/2 (n would not be an integer),
  // so it lies above the midpoint exactly when n - r^2 > r.
  const int shift = ((u.e - 63 - 64) & 1) == 0 ? 64 : 63;
  const u128 n = u128(u.m) << shift;
  const int half_exponent = (u.e - 63 - shift) / 2;
  // A first root from the double square root, two Newton steps, then exact
  // correction; the estimate need not be correctly rounded.
  std::uint64_t r = static_cast<std::uint64_t>(__builtin_sqrt(static_cast<double>(n)));
  if (r < (std::uint64_t(1) << 63)) r = std::uint64_t(1) << 63;
  for (int i = 0; i < 2; ++i) {
    const u128 s = (u128(r) + n / r) >> 1;
    r = s >> 64 ? ~std::uint64_t(0) : static_cast<std::uint64_t>(s);
  }
  while (u128(r) * r > n) --r;
  while (r != ~std::uint64_t(0) && u128(r + 1) * (r + 1) <= n) ++r;
  const u128 remainder = n - u128(r) * r;
  // r * 2^half_exponent with r's bit 63 set: as a 128-bit value its leading
  // bit 127 stands at half_exponent + 63, with the half-unit bit below it.
  const bool above_half = remainder > r;
  const u128 r_with_guard = (u128(r) << 64) | (above_half ? (u128(1) << 63) : 0);
  return binary80::round(false, half_exponent + 63, r_with_guard, remainder != 0);
}

constexpr int binary80::compare(const binary80& a, const binary80& b) {
  if (a.is_nan() || b.is_nan()) return 2;
  if (a.is_zero() && b.is_zero()) return 0;
  // Canonical encodings order by (biased exponent, significand) within a sign.
  const auto magnitude = [](const binary80& x) {
    return (u128(x.biased_exponent()) << 64) | x.significand_;
  };
  const u128 ma = magnitude(a), mb = magnitude(b);
  const int by_magnitude = ma < mb ? -1 : (ma > mb ? 1 : 0);
  if (a.negative() != b.negative()) return a.negative() ? -1 : 1;
  return a.negative() ? -by_magnitude : by_magnitude;
}

constexpr binary80 binary80::to_whole(const binary80& x, bool toward_minus_infinity) {
  const int biased = static_cast<int>(x.biased_exponent());
  if (biased == max_biased) return x.is_nan() ? quieted(x) : x;
  const int e = biased - static_cast<int>(bias);
  if (e >= 63) return x;  // every such value is whole
  if (x.is_zero()) return x;
  if (e < 0) {  // |x| < 1
    if (toward_minus_infinity && x.negative()) return from_fields(true, bias, 0x8000000000000000u);
    return signed_zero(x.negative());
  }
  const std::uint64_t fraction_mask = ~std::uint64_t(0) >> (e + 1);
  const std::uint64_t whole = x.significand_ & ~fraction_mask;
  const bool has_fraction = (x.significand_ & fraction_mask) != 0;
  binary80 truncated = from_fields(x.negative(), static_cast<unsigned>(biased), whole);
  if (toward_minus_infinity && x.negative() && has_fraction) return truncated - binary80(1);
  return truncated;
}

constexpr binary80 frexp(const binary80& x, int* exponent) {
  if (x.is_zero() || x.biased_exponent() == binary80::max_biased) {
    *exponent = 0;
    return x.is_nan() ? binary80::quieted(x) : x;
  }
  const binary80::unpacked u = binary80::unpack(x);
  *exponent = u.e + 1;
  return binary80::from_fields(u.negative, binary80::bias - 1, u.m);
}

constexpr binary80 ldexp(const binary80& x, int exponent) {
  if (x.is_zero() || x.biased_exponent() == binary80::max_biased) {
    return x.is_nan() ? binary80::quieted(x) : x;
  }
  const binary80::unpacked u = binary80::unpack(x);
  // Clamped so that the sum cannot overflow an int; the clamped values are
  // far beyond the format's range either way.
  const int step = exponent > 40000 ? 40000 : (exponent < -40000 ? -40000 : exponent);
  return binary80::round(u.negative, u.e + step, binary80::u128(u.m) << 64, false);
}

}  // namespace tools
}  // namespace math
}  // namespace nelta

// The limits of the x87 format, as std::numeric_limits<long double> gives
// them where long double is that format.
template <>
class std::numeric_limits<nelta::math::tools::binary80> {
  using binary80 = nelta::math::tools::binary80;

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr bool is_iec559 = true;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent10 = 4932;
  static constexpr binary80 min() { return binary80::from_fields(false, 1, std::uint64_t(1) << 63); }
  static constexpr binary80 max() { return binary80::from_fields(false, 0x7FFE, ~std::uint64_t(0)); }
  static constexpr binary80 lowest() { return binary80::from_fields(true, 0x7FFE, ~std::uint64_t(0)); }
  static constexpr binary80 epsilon() {
    return binary80::from_fields(false, binary80::bias - 63, std::uint64_t(1) << 63);
  }
  static constexpr binary80 infinity() {
    return binary80::from_fields(false, binary80::max_biased, std::uint64_t(1) << 63);
  }
  static constexpr binary80 quiet_NaN() {
    return binary80::from_fields(false, binary80::max_biased, std::uint64_t(3) << 62);
  }
  static constexpr binary80 denorm_min() { return binary80::from_fields(false, 0, 1); }
};

#endif
