// SPDX-License-Identifier: MIT
// nelta-eval: call exported functions from the command line or from a file
// of calls, and show each result in shortest round-trip decimal and in
// hex-float, with the errno the call left (0 when it reported nothing);
// --compare puts the C library's answer beside it, how many ulps apart the
// two are, and, built with MPFR, the error of each against the exact value.
// nelta-eval --help describes the use.
//
// An argument is exactly the double (nexttoward's second: long double) that
// its text rounds to, and a text that cannot become one with its magnitude
// intact is refused: a finite number that overflows, or a nonzero one that
// rounds to 0, would otherwise evaluate a plainly different call.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include <math.h>

#include "command_line.hpp"
#include "nelta/math/tr1.h"
#ifdef NELTA_EVAL_EXACT
#include "ulp_error.hpp"
#endif

namespace {

enum class shape { d_d,
                   d_dd,
                   d_dld,
                   l_d,
                   ll_d };

// One signature's worth of function pointers; only the member `shape`
// names is set.
struct implementation {
  double (*d_d)(double) = nullptr;
  double (*d_dd)(double, double) = nullptr;
  double (*d_dld)(double, long double) = nullptr;
  long (*l_d)(double) = nullptr;
  long long (*ll_d)(double) = nullptr;
};

// One function of the library and the C library's function of the same name.
struct entry {
  const char* name;
  shape form;
  implementation nelta, libc;

  entry(const char* n, double (*f)(double), double (*g)(double)) : name(n), form(shape::d_d) {
    nelta.d_d = f;
    libc.d_d = g;
  }
  entry(const char* n, double (*f)(double, double), double (*g)(double, double))
      : name(n), form(shape::d_dd) {
    nelta.d_dd = f;
    libc.d_dd = g;
  }
  entry(const char* n, double (*f)(double, long double), double (*g)(double, long double))
      : name(n), form(shape::d_dld) {
    nelta.d_dld = f;
    libc.d_dld = g;
  }
  entry(const char* n, long (*f)(double), long (*g)(double)) : name(n), form(shape::l_d) {
    nelta.l_d = f;
    libc.l_d = g;
  }
  entry(const char* n, long long (*f)(double), long long (*g)(double))
      : name(n), form(shape::ll_d) {
    nelta.ll_d = f;
    libc.ll_d = g;
  }
};

// The C library's functions through pointers, so that the compiler calls
// them rather than folding or inlining a builtin that might not set errno.
const entry functions[] = {
    {"acosh", &nelta_acosh, static_cast<double (*)(double)>(&::acosh)},
    {"asinh", &nelta_asinh, static_cast<double (*)(double)>(&::asinh)},
    {"atanh", &nelta_atanh, static_cast<double (*)(double)>(&::atanh)},
    {"cbrt", &nelta_cbrt, static_cast<double (*)(double)>(&::cbrt)},
    {"copysign", &nelta_copysign, static_cast<double (*)(double, double)>(&::copysign)},
    {"erf", &nelta_erf, static_cast<double (*)(double)>(&::erf)},
    {"erfc", &nelta_erfc, static_cast<double (*)(double)>(&::erfc)},
    {"expm1", &nelta_expm1, static_cast<double (*)(double)>(&::expm1)},
    {"fmax", &nelta_fmax, static_cast<double (*)(double, double)>(&::fmax)},
    {"fmin", &nelta_fmin, static_cast<double (*)(double, double)>(&::fmin)},
    {"hypot", &nelta_hypot, static_cast<double (*)(double, double)>(&::hypot)},
    {"lgamma", &nelta_lgamma, static_cast<double (*)(double)>(&::lgamma)},
    {"llround", &nelta_llround, static_cast<long long (*)(double)>(&::llround)},
    {"log1p", &nelta_log1p, static_cast<double (*)(double)>(&::log1p)},
    {"lround", &nelta_lround, static_cast<long (*)(double)>(&::lround)},
    {"nextafter", &nelta_nextafter, static_cast<double (*)(double, double)>(&::nextafter)},
    {"nexttoward", &nelta_nexttoward, static_cast<double (*)(double, long double)>(&::nexttoward)},
    {"round", &nelta_round, static_cast<double (*)(double)>(&::round)},
    {"tgamma", &nelta_tgamma, static_cast<double (*)(double)>(&::tgamma)},
    {"trunc", &nelta_trunc, static_cast<double (*)(double)>(&::trunc)},
};

int arity(shape s) { return s == shape::d_dd || s == shape::d_dld ? 2 : 1; }

// A function's name without the nelta_ prefix, if it has it.
std::string without_prefix(const std::string& name) {
  const std::string prefix = "nelta_";
  return name.compare(0, prefix.size(), prefix) == 0 ? name.substr(prefix.size()) : name;
}

// A function by its name, with or without the prefix.
const entry* find_function(const std::string& name) {
  const std::string bare = without_prefix(name);
  for (const entry& e : functions)
    if (bare == e.name) return &e;
  return nullptr;
}

#ifdef NELTA_EVAL_EXACT
// The exact values of the functions whose results are rounded, so that
// --compare can tell which of two results is the correctly rounded one.
// The others (copysign, fmax, fmin, lround, llround, nextafter, nexttoward,
// round, trunc) have exact results.
struct exact_reference {
  const char* name;
  nelta_test::mpfr_unary unary;
  nelta_test::mpfr_binary binary;
};

const exact_reference exact_references[] = {
    {"acosh", &mpfr_acosh, nullptr},
    {"asinh", &mpfr_asinh, nullptr},
    {"atanh", &mpfr_atanh, nullptr},
    {"cbrt", &mpfr_cbrt, nullptr},
    {"erf", &mpfr_erf, nullptr},
    {"erfc", &mpfr_erfc, nullptr},
    {"expm1", &mpfr_expm1, nullptr},
    {"hypot", nullptr, &mpfr_hypot},
    {"lgamma", &nelta_test::mpfr_lgamma_abs, nullptr},
    {"log1p", &mpfr_log1p, nullptr},
    {"tgamma", &mpfr_gamma, nullptr},
};

const exact_reference* exact_reference_of(const entry& e) {
  for (const exact_reference& r : exact_references)
    if (std::strcmp(r.name, e.name) == 0) return &r;
  return nullptr;
}
#endif

// A bad argument quoted in a message: at most 60 characters of it, cut at a
// character boundary, with control characters shown as '?'.
std::string quoted(const std::string& text) {
  constexpr size_t most = 60;
  std::string q;
  size_t cut = text.size();
  if (cut > most) {
    cut = most - 3;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
  }
  for (size_t i = 0; i < cut; ++i)
    q += std::iscntrl(static_cast<unsigned char>(text[i])) ? '?' : text[i];
  if (cut < text.size()) q += "... (" + std::to_string(text.size()) + " characters)";
  return "'" + q + "'";
}

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string trimmed(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && is_space(text[b])) ++b;
  while (e > b && is_space(text[e - 1])) --e;
  return text.substr(b, e - b);
}

bool equal_ignoring_case(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

// The IEEE layout of the two argument types: where the payload of a NaN
// ends (the quiet bit is the one above it).
template <class T>
struct layout;
template <>
struct layout<double> {
  static constexpr int payload_bits = 51;
  static constexpr const char* name = "double";
};
template <>
struct layout<long double> {
  static constexpr int payload_bits = 62;
  static constexpr const char* name = "long double";
};

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double is the x87 extended format");

std::uint64_t bits_of(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// x87 extended: 64-bit significand (explicit leading bit, then the quiet
// bit), then 15 exponent bits and the sign.
struct extended_bits {
  std::uint64_t significand;
  std::uint16_t sign_exponent;
};

extended_bits bits_of(long double v) {
  extended_bits b;
  std::memcpy(&b.significand, &v, 8);
  std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&v) + 8, 2);
  return b;
}

template <class T>
T make_nan(bool negative, bool quiet, std::uint64_t payload) {
  T v = 0;
  if constexpr (std::is_same_v<T, double>) {
    const std::uint64_t b =
        (negative ? 1ull << 63 : 0) | 0x7ffull << 52 | (quiet ? 1ull << 51 : 0) | payload;
    std::memcpy(&v, &b, sizeof b);
  } else {
    const std::uint64_t significand = 1ull << 63 | (quiet ? 1ull << 62 : 0) | payload;
    const std::uint16_t sign_exponent = (negative ? 0x8000 : 0) | 0x7fff;
    std::memcpy(&v, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &sign_exponent, 2);
  }
  return v;
}

struct nan_parts {
  bool negative, quiet;
  std::uint64_t payload;
};

template <class T>
nan_parts parts_of_nan(T v) {
  if constexpr (std::is_same_v<T, double>) {
    const std::uint64_t b = bits_of(v);
    return {(b >> 63) != 0, ((b >> 51) & 1) != 0, b & ((1ull << 51) - 1)};
  } else {
    const extended_bits b = bits_of(v);
    return {(b.sign_exponent & 0x8000) != 0, ((b.significand >> 62) & 1) != 0,
            b.significand & ((1ull << 62) - 1)};
  }
}

// An argument as read: its value, and whether it is subnormal.
template <class T>
struct argument {
  T value = 0;
  bool subnormal = false;
};

// Whether the significand of a finite decimal or hex-float text has a
// nonzero digit, so that a result of 0 means the text underflowed.
bool nonzero_significand(const std::string& text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const bool hex = text.compare(i, 2, "0x") == 0 || text.compare(i, 2, "0X") == 0;
  if (hex) i += 2;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (hex ? (c == 'p' || c == 'P') : (c == 'e' || c == 'E')) break;
    if (hex ? std::isxdigit(static_cast<unsigned char>(c)) && c != '0' : c >= '1' && c <= '9')
      return true;
  }
  return false;
}

// Reads `raw` into `out`; on failure returns the message, else "".
template <class T>
std::string parse(const std::string& raw, argument<T>& out) {
  const std::string text = trimmed(raw);
  if (text.empty()) return "empty argument";
  const bool negative = text[0] == '-';
  const std::string unsigned_text = text[0] == '-' || text[0] == '+' ? text.substr(1) : text;

  if (equal_ignoring_case(unsigned_text, "inf") || equal_ignoring_case(unsigned_text, "infinity")) {
    out.value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return "";
  }
  // nan, nan(PAYLOAD) and snan(PAYLOAD), the payload decimal or 0x hex.
  const bool signalling =
      unsigned_text.size() >= 4 && equal_ignoring_case(unsigned_text.substr(0, 4), "snan");
  const std::string nan_text = signalling ? unsigned_text.substr(1) : unsigned_text;
  if (nan_text.size() >= 3 && equal_ignoring_case(nan_text.substr(0, 3), "nan")) {
    std::uint64_t payload = 0;
    if (nan_text.size() > 3) {
      if (nan_text[3] != '(' || nan_text.back() != ')' || nan_text.size() < 5)
        return quoted(raw) + " is not a number (a NaN's payload goes in parentheses: nan(0x7b))";
      const std::string inner = nan_text.substr(4, nan_text.size() - 5);
      const bool hex = inner.compare(0, 2, "0x") == 0 || inner.compare(0, 2, "0X") == 0;
      const char* first = inner.data() + (hex ? 2 : 0);
      const char* last = inner.data() + inner.size();
      const auto [end, ec] = std::from_chars(first, last, payload, hex ? 16 : 10);
      if (!inner.empty() && (first == last || end != last || ec != std::errc()))
        return quoted(raw) + " has a bad NaN payload (a decimal or 0x hex whole number)";
      if (ec == std::errc::result_out_of_range || payload >> layout<T>::payload_bits)
        return quoted(raw) + ": a NaN payload of " + layout<T>::name + " has at most " +
               std::to_string(layout<T>::payload_bits) + " bits";
    }
    if (signalling && payload == 0)
      return quoted(raw) + ": a signalling NaN needs a nonzero payload";
    out.value = make_nan<T>(negative, !signalling, payload);
    return "";
  }

  char* end = nullptr;
  const T v = std::is_same_v<T, double> ? std::strtod(text.c_str(), &end)
                                        : std::strtold(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0')
    return quoted(raw) + " is not a number (decimal, hex-float, inf or nan; nelta-eval --help)";
  if (std::isinf(v))
    return quoted(raw) + " overflows " + layout<T>::name + "; write inf for infinity";
  if (v == 0 && nonzero_significand(text))
    return quoted(raw) + " is nonzero but rounds to 0 as a " + layout<T>::name +
           " (the smallest is " +
           (std::is_same_v<T, double> ? "4.9406564584124654e-324" : "3.6451995318824746025e-4951") +
           ")";
  out.value = v;
  out.subnormal = v != 0 && std::fabs(v) < std::numeric_limits<T>::min();
  return "";
}

// ----- output -----

template <class T>
std::string nan_text(T v) {
  const nan_parts p = parts_of_nan(v);
  std::string s = std::string(p.negative ? "-" : "") + (p.quiet ? "nan" : "snan");
  if (p.payload != 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "(0x%" PRIx64 ")", p.payload);
    s += buf;
  }
  return s;
}

template <class T>
std::string decimal(T v) {
  if (std::isnan(v)) return nan_text(v);
  char buf[64];
  *std::to_chars(buf, buf + sizeof buf - 1, v).ptr = '\0';
  return buf;
}

std::string hex_float(double v) {
  if (std::isnan(v)) return nan_text(v);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%a", v);
  return buf;
}

std::string hex_integer(long long v) {
  char buf[40];
  const unsigned long long magnitude = v < 0 ? 0ull - static_cast<unsigned long long>(v) : v;
  std::snprintf(buf, sizeof buf, "%s0x%llx", v < 0 ? "-" : "", magnitude);
  return buf;
}

std::string errno_name(int e) {
  if (e == 0) return "0";
  if (e == EDOM) return "EDOM";
  if (e == ERANGE) return "ERANGE";
  return "other (" + std::to_string(e) + ")";
}

// What one call gave: its result in both forms, the bit pattern of a NaN,
// and the errno it left; and the result itself, a double or (lround,
// llround) an integer.
struct outcome {
  std::string value, hex, bits, error;
  bool subnormal = false;
  bool integral = false;
  double result = 0;
  long long integer = 0;
  bool operator==(const outcome& o) const {
    return value == o.value && hex == o.hex && error == o.error;
  }
};

outcome describe(double v, int reported) {
  outcome o{decimal(v), hex_float(v), "", errno_name(reported)};
  if (std::isnan(v)) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%016" PRIx64, bits_of(v));
    o.bits = buf;
  }
  o.subnormal = v != 0 && std::fabs(v) < std::numeric_limits<double>::min();
  o.result = v;
  return o;
}

outcome describe(long long v, int reported) {
  outcome o{std::to_string(v), hex_integer(v), "", errno_name(reported)};
  o.integral = true;
  o.integer = v;
  return o;
}

// A double's place in the order of all doubles: consecutive doubles are one
// apart, and -0 and +0 share 0.
std::int64_t order_of(double v) {
  const std::uint64_t b = bits_of(v);
  const std::int64_t magnitude = std::int64_t(b & ~(1ull << 63));
  return (b >> 63) ? -magnitude : magnitude;
}

// How far apart two results are: in ulps (the number of doubles from one to
// the other) where both are finite, or both the same infinity or NaN; the
// difference of two integers.  Empty where there is no such distance (a NaN
// beside a number, an infinity beside a finite value).
std::string distance(const outcome& a, const outcome& b) {
  if (a.integral) {
    const unsigned long long ua = a.integer, ub = b.integer;
    return std::to_string(a.integer < b.integer ? ub - ua : ua - ub);
  }
  if (std::isnan(a.result) || std::isnan(b.result))
    return std::isnan(a.result) && std::isnan(b.result) ? "0" : "";
  if (std::isinf(a.result) || std::isinf(b.result)) return a.result == b.result ? "0" : "";
  const std::int64_t oa = order_of(a.result), ob = order_of(b.result);
  return std::to_string(oa < ob ? std::uint64_t(ob) - std::uint64_t(oa)
                                : std::uint64_t(oa) - std::uint64_t(ob));
}

struct call_arguments {
  argument<double> x, y;
  argument<long double> y_extended;
};

// errno starts at 0 so that what is shown is what this call reported, and
// is read before anything else can disturb it.
outcome call(shape form, const implementation& f, const call_arguments& a) {
  errno = 0;
  switch (form) {
    case shape::d_d: {
      const double r = f.d_d(a.x.value);
      return describe(r, errno);
    }
    case shape::d_dd: {
      const double r = f.d_dd(a.x.value, a.y.value);
      return describe(r, errno);
    }
    case shape::d_dld: {
      const double r = f.d_dld(a.x.value, a.y_extended.value);
      return describe(r, errno);
    }
    case shape::l_d: {
      const long long r = f.l_d(a.x.value);
      return describe(r, errno);
    }
    case shape::ll_d: {
      const long long r = f.ll_d(a.x.value);
      return describe(r, errno);
    }
  }
  return {};
}

// Reads the arguments of `e` from `texts`; on failure returns the message.
std::string read_arguments(const entry& e, const std::vector<std::string>& texts,
                           call_arguments& a) {
  const int wanted = arity(e.form);
  if (int(texts.size()) != wanted)
    return std::string(e.name) + " takes " + std::to_string(wanted) + " argument" +
           (wanted == 1 ? "" : "s") + ", got " + std::to_string(texts.size());
  std::string problem = parse(texts[0], a.x);
  if (problem.empty() && e.form == shape::d_dd) problem = parse(texts[1], a.y);
  if (problem.empty() && e.form == shape::d_dld) problem = parse(texts[1], a.y_extended);
  return problem;
}

std::string unknown_function(const std::string& name) {
  std::vector<std::string> names;
  for (const entry& e : functions) names.push_back(e.name);
  return "unknown function " + quoted(name) +
         nelta_tools::did_you_mean(without_prefix(name), names) + " (nelta-eval --list shows them)";
}

// The errors of two results of a call in ulps of its exact value, and
// whether each is the correctly rounded one; `known` only where the build
// has MPFR and the function's result is rounded.
struct judgement {
  bool known = false;
  std::string ours, theirs;  // "0.490"
  bool ours_correct = false, theirs_correct = false;
};

#ifdef NELTA_EVAL_EXACT
judgement judge(const entry& e, const call_arguments& a, const outcome& ours,
                const outcome& theirs) {
  const exact_reference* reference = exact_reference_of(e);
  if (reference == nullptr) return {};
  nelta_test::exact value;
  if (reference->unary)
    nelta_test::evaluate(value, reference->unary, a.x.value);
  else
    nelta_test::evaluate(value, reference->binary, a.x.value, a.y.value);
  return {true, nelta_tools::ulps_text(nelta_tools::result_error(ours.result, value)),
          nelta_tools::ulps_text(nelta_tools::result_error(theirs.result, value)),
          nelta_test::correctly_rounded(ours.result, value),
          nelta_test::correctly_rounded(theirs.result, value)};
}
#else
judgement judge(const entry&, const call_arguments&, const outcome&, const outcome&) { return {}; }
#endif

std::string verdict(const judgement& j) {
  if (j.ours_correct && j.theirs_correct) return "both are correctly rounded";
  if (j.ours_correct) return "nelta's is correctly rounded";
  if (j.theirs_correct) return "libc's is correctly rounded";
  return "neither is correctly rounded";
}

// The distance for a single call: "1 ulp", "3" between two integers, or "-".
std::string apart_text(const outcome& ours, const outcome& theirs) {
  const std::string apart = distance(ours, theirs);
  if (apart.empty()) return "-";
  if (ours.integral) return apart;
  return apart + (apart == "1" ? " ulp" : " ulps");
}

void print_single(const entry& e, const call_arguments& a, bool compare) {
  if (a.x.subnormal) std::printf("x      %s (subnormal)\n", decimal(a.x.value).c_str());
  if (a.y.subnormal) std::printf("y      %s (subnormal)\n", decimal(a.y.value).c_str());
  if (a.y_extended.subnormal)
    std::printf("y      %s (subnormal)\n", decimal(a.y_extended.value).c_str());
  const outcome ours = call(e.form, e.nelta, a);
  const std::string value = ours.value + (ours.subnormal ? " (subnormal)" : "");
  if (!compare) {
    std::printf("value  %s\nhex    %s\n", value.c_str(), ours.hex.c_str());
    if (!ours.bits.empty()) std::printf("bits   %s\n", ours.bits.c_str());
    std::printf("errno  %s\n", ours.error.c_str());
    return;
  }
  const outcome theirs = call(e.form, e.libc, a);
  const std::string their_value = theirs.value + (theirs.subnormal ? " (subnormal)" : "");
  const judgement j = judge(e, a, ours, theirs);
  const std::string our_error = j.known ? j.ours + " ulp" : "";
  const std::string their_error = j.known ? j.theirs + " ulp" : "";
  size_t width = 6;
  for (const std::string* s : {&value, &ours.hex, &ours.bits, &ours.error, &our_error})
    width = std::max(width, s->size() + 2);
  size_t their_width = 5;
  for (const std::string* s :
       {&their_value, &theirs.hex, &theirs.bits, &theirs.error, &their_error})
    their_width = std::max(their_width, s->size() + 2);
  auto line = [&](const char* label, const std::string& a, const std::string& b) {
    if (a == b)
      std::printf("%-7s%-*s%s\n", label, int(width), a.c_str(), b.c_str());
    else
      std::printf("%-7s%-*s%-*sdiffers\n", label, int(width), a.c_str(), int(their_width),
                  b.c_str());
  };
  std::printf("%-7s%-*slibc\n", "", int(width), "nelta");
  line("value", value, their_value);
  line("hex", ours.hex, theirs.hex);
  if (!ours.bits.empty() || !theirs.bits.empty()) line("bits", ours.bits, theirs.bits);
  line("errno", ours.error, theirs.error);
  std::printf("apart  %s\n", apart_text(ours, theirs).c_str());
  if (j.known)
    std::printf("%-7s%-*s%-*s%s\n", "error", int(width), our_error.c_str(), int(their_width),
                their_error.c_str(), verdict(j).c_str());
}

// ----- batch mode -----

// The whitespace-separated fields of a line up to its comment, if any.
std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  const size_t end = std::min(line.find('#'), line.size());
  size_t i = 0;
  while (i < end) {
    while (i < end && is_space(line[i])) ++i;
    const size_t start = i;
    while (i < end && !is_space(line[i])) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

// The answer to one line of a file of calls, without its newline: empty for
// a blank line or a comment, else the tab-separated columns of the call
// (nelta-eval --help).  A line that is no call leaves the reason in
// `problem`.
std::string answer(const std::string& line, bool compare, std::string& problem) {
  // A NUL byte ends a C string: the rest of the line would be lost, or joined
  // to the next one.
  if (line.find('\0') != std::string::npos) {
    problem = "a NUL byte in the line";
    return "";
  }
  const std::vector<std::string> fields = fields_of(line);
  if (fields.empty()) return "";
  const entry* e = find_function(fields[0]);
  call_arguments a;
  problem = e ? read_arguments(*e, std::vector<std::string>(fields.begin() + 1, fields.end()), a)
              : unknown_function(fields[0]);
  if (!problem.empty()) return "";
  const outcome ours = call(e->form, e->nelta, a);
  std::string out = e->name;
  out += '\t' + decimal(a.x.value) + '\t';
  if (e->form == shape::d_dd) out += decimal(a.y.value);
  if (e->form == shape::d_dld) out += decimal(a.y_extended.value);
  out += '\t' + ours.value + '\t' + ours.hex + '\t' + ours.error;
  if (compare) {
    const outcome theirs = call(e->form, e->libc, a);
    const judgement j = judge(*e, a, ours, theirs);
    out += '\t' + theirs.value + '\t' + theirs.hex + '\t' + theirs.error +
           (ours == theirs ? "\tsame\t" : "\tdiffers\t") + distance(ours, theirs) + '\t' +
           j.ours + '\t' + j.theirs;
  }
  return out;
}

// One output line per input line, so that line N answers line N: the call's
// columns, an empty line for a blank line or a comment, and for a line that
// is no call "error" and the reason, which also goes to stderr with the
// line's number.  Stops at the first write error (main reports it).
int run_batch(bool compare) {
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  bool any_bad = false;
  // Standard input through a stream, which keeps a NUL byte in its line; on
  // its own, unsynchronised with stdio, as fast as stdio.
  std::ios::sync_with_stdio(false);
  std::string line, problem;
  for (long number = 1; std::getline(std::cin, line); ++number) {
    problem.clear();
    std::string out = answer(line, compare, problem);
    if (!problem.empty()) {
      std::fflush(stdout);
      std::fprintf(stderr, "nelta-eval: line %ld: %s\n", number, problem.c_str());
      out = "error\t" + problem;
      any_bad = true;
    }
    out += '\n';
    if (std::fputs(out.c_str(), stdout) == EOF) break;
  }
  if (std::cin.bad()) {
    std::fprintf(stderr, "nelta-eval: cannot read standard input: %s\n", std::strerror(errno));
    return 2;
  }
  return any_bad ? 2 : 0;
}

// ----- command line -----

const char help_text[] =
    "Usage: nelta-eval [--compare] [--] FUNCTION ARG [ARG]\n"
    "       nelta-eval [--compare] [--] -\n"
    "       nelta-eval --list | --help | --version\n"
    "\n"
    "Evaluate a function of libnelta_math_c99 and print its result in shortest\n"
    "round-trip decimal and in hex-float, and the errno the call set (0 when it\n"
    "reported nothing).  FUNCTION is named with or without its prefix (erf or\n"
    "nelta_erf).\n"
    "\n"
    "  -            read calls from standard input, one 'FUNCTION ARG [ARG]' a line,\n"
    "               and write one line for each line read, tab-separated:\n"
    "               function, x, y (empty for one-argument functions), result in\n"
    "               decimal, result in hex-float, errno.  A # starts a comment;\n"
    "               a blank line or a comment gives an empty line.  A line that is\n"
    "               no call (a NUL byte included) gives 'error', a tab and the\n"
    "               reason, which also goes to stderr with the line's number; the\n"
    "               run goes on.\n"
    "  --compare    also call the C library's function of the same name and show\n"
    "               its result and errno beside the library's, marking what\n"
    "               differs, and how many ulps apart the two results are (the\n"
    "               number of doubles from one to the other; for lround and\n"
    "               llround their difference).  Built with MPFR, the error of\n"
    "               each in ulps of the exact value, and which is correctly\n"
    "               rounded, for the functions whose results are rounded.  Batch\n"
    "               mode adds the C library's result, hex-float and errno,\n"
    "               'same' or 'differs', the distance (empty where there is\n"
    "               none: a NaN or an infinity beside a different value) and the\n"
    "               two errors (empty without MPFR)\n"
    "  --list       list the functions and their number of arguments\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "  --           end of options\n"
    "\n"
    "Numbers: decimal (1.5, -2e-3), hex-float (0x1.8p-3), inf, infinity, nan,\n"
    "nan(PAYLOAD) and snan(PAYLOAD) with a decimal or 0x hex payload; any case,\n"
    "either sign, surrounding whitespace ignored.  The text is rounded to the\n"
    "nearest double (nexttoward's second argument: long double).  A finite text\n"
    "that overflows, or a nonzero one that rounds to 0, is refused; a subnormal\n"
    "argument or result is marked (subnormal).  A NaN result is shown with its\n"
    "sign and payload, as nan(0x7b) or -nan, and its bit pattern.\n"
    "\n"
    "Exit status: 0 when every call was evaluated, 2 for a bad command line,\n"
    "any bad input line or a failed write to standard output.\n";

int usage_error(const std::string& problem) {
  std::fprintf(stderr,
               "nelta-eval: %s\n"
               "usage: nelta-eval [--compare] FUNCTION ARG [ARG] | nelta-eval [--compare] - | "
               "nelta-eval --list\n"
               "Try 'nelta-eval --help' for more information.\n",
               problem.c_str());
  return 2;
}

// Everything but the last check of standard output; returns the exit status.
int run(int argc, char** argv) {
  bool compare = false;
  int i = 1;
  for (; i < argc && argv[i][0] == '-' && argv[i][1] != '\0'; ++i) {
    const std::string option = argv[i];
    if (option == "--") {
      ++i;
      break;
    }
    if (option == "--help" || option == "-h") {
      std::fputs(help_text, stdout);
      return 0;
    }
    if (option == "--version") {
      std::printf("nelta-eval (nelta math) %s\n", NELTA_MATH_VERSION);
      return 0;
    }
    if (option == "--list") {
      if (argc != 2) return usage_error("--list takes nothing else");
      for (const entry& e : functions)
        std::printf("%-11s %d argument%s\n", e.name, arity(e.form), arity(e.form) == 1 ? "" : "s");
      return 0;
    }
    if (option == "--compare") {
      compare = true;
      continue;
    }
    return usage_error("unknown option " + quoted(option));
  }
  if (i == argc) return usage_error("no function given");
  if (std::strcmp(argv[i], "-") == 0) {
    if (i + 1 != argc)
      return usage_error("batch mode '-' takes no arguments; the calls come from stdin");
    return run_batch(compare);
  }

  const entry* e = find_function(argv[i]);
  if (e == nullptr) return usage_error(unknown_function(argv[i]));
  call_arguments a;
  const std::string problem =
      read_arguments(*e, std::vector<std::string>(argv + i + 1, argv + argc), a);
  if (!problem.empty()) {
    std::fprintf(stderr, "nelta-eval: %s\n", problem.c_str());
    return 2;
  }
  print_single(*e, a, compare);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int status = run(argc, argv);
  const int output_status = nelta_tools::close_standard_output("nelta-eval");
  return status != 0 ? status : output_status;
}
