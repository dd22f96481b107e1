// nelta-eval: call one exported function from the command line and show the
// result in shortest round-trip decimal and in hex-float, with the errno the
// call left (0 when it reported nothing).
//
//   nelta-eval FUNCTION ARG [ARG]
//   nelta-eval --list
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "nelta/math/tr1.h"

namespace {

enum class shape { d_d, d_dd, d_dld, l_d, ll_d };

// One function of the library: its name, its signature, and the function
// itself.
struct entry {
  const char* name;
  shape form;
  double (*d_d)(double) = nullptr;
  double (*d_dd)(double, double) = nullptr;
  double (*d_dld)(double, long double) = nullptr;
  long (*l_d)(double) = nullptr;
  long long (*ll_d)(double) = nullptr;

  constexpr entry(const char* n, double (*f)(double)) : name(n), form(shape::d_d), d_d(f) {}
  constexpr entry(const char* n, double (*f)(double, double)) : name(n), form(shape::d_dd), d_dd(f) {}
  constexpr entry(const char* n, double (*f)(double, long double))
      : name(n), form(shape::d_dld), d_dld(f) {}
  constexpr entry(const char* n, long (*f)(double)) : name(n), form(shape::l_d), l_d(f) {}
  constexpr entry(const char* n, long long (*f)(double)) : name(n), form(shape::ll_d), ll_d(f) {}
};

const entry functions[] = {
    {"acosh", &nelta_acosh},
    {"asinh", &nelta_asinh},
    {"atanh", &nelta_atanh},
    {"cbrt", &nelta_cbrt},
    {"copysign", &nelta_copysign},
    {"erf", &nelta_erf},
    {"erfc", &nelta_erfc},
    {"expm1", &nelta_expm1},
    {"fmax", &nelta_fmax},
    {"fmin", &nelta_fmin},
    {"hypot", &nelta_hypot},
    {"lgamma", &nelta_lgamma},
    {"llround", &nelta_llround},
    {"log1p", &nelta_log1p},
    {"lround", &nelta_lround},
    {"nextafter", &nelta_nextafter},
    {"nexttoward", &nelta_nexttoward},
    {"round", &nelta_round},
    {"tgamma", &nelta_tgamma},
    {"trunc", &nelta_trunc},
};

int arity(shape s) { return s == shape::d_d || s == shape::l_d || s == shape::ll_d ? 1 : 2; }

const char* errno_name(int e) {
  if (e == 0) return "0";
  if (e == EDOM) return "EDOM";
  if (e == ERANGE) return "ERANGE";
  return "other";
}

// Decimal, hex-float, inf, -inf, nan and -0 are accepted, as strtod reads
// them; anything left over, or a finite text too large for the type, is an
// error rather than a silently different argument.
template <class T>
bool parse(const char* text, T& out, const char* type_name) {
  if (*text == '\0') {
    std::fprintf(stderr, "nelta-eval: empty argument\n");
    return false;
  }
  char* end = nullptr;
  errno = 0;
  if constexpr (sizeof(T) == sizeof(double))
    out = std::strtod(text, &end);
  else
    out = std::strtold(text, &end);
  if (end == text || *end != '\0') {
    std::fprintf(stderr, "nelta-eval: '%s' is not a number (expected decimal, hex-float, inf or nan)\n", text);
    return false;
  }
  if (errno == ERANGE && std::isinf(out)) {
    std::fprintf(stderr, "nelta-eval: '%s' is too large for %s; write inf for infinity\n", text, type_name);
    return false;
  }
  return true;
}

// Reads errno first, before any output can disturb it.
void report(double v) {
  const int reported = errno;
  char shortest[64];
  *std::to_chars(shortest, shortest + sizeof shortest - 1, v).ptr = '\0';
  std::printf("value  %s\nhex    %a\nerrno  %s\n", shortest, v, errno_name(reported));
}

void report(long long v) {
  const int reported = errno;
  std::printf("value  %lld\nerrno  %s\n", v, errno_name(reported));
}

int usage() {
  std::fprintf(stderr, "usage: nelta-eval FUNCTION ARG [ARG]\n       nelta-eval --list\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const entry& e : functions)
      std::printf("%-11s %d argument%s\n", e.name, arity(e.form), arity(e.form) == 1 ? "" : "s");
    return 0;
  }
  if (argc < 3) return usage();

  const entry* chosen = nullptr;
  for (const entry& e : functions)
    if (std::strcmp(e.name, argv[1]) == 0) chosen = &e;
  if (chosen == nullptr) {
    std::fprintf(stderr, "nelta-eval: unknown function '%s' (nelta-eval --list shows them)\n", argv[1]);
    return 2;
  }
  const int wanted = arity(chosen->form);
  if (argc - 2 != wanted) {
    std::fprintf(stderr, "nelta-eval: %s takes %d argument%s, got %d\n", chosen->name, wanted,
                 wanted == 1 ? "" : "s", argc - 2);
    return 2;
  }

  double x = 0, y = 0;
  long double y_extended = 0;
  if (!parse(argv[2], x, "double")) return 2;
  if (chosen->form == shape::d_dd && !parse(argv[3], y, "double")) return 2;
  if (chosen->form == shape::d_dld && !parse(argv[3], y_extended, "long double")) return 2;

  // errno starts at 0 so that what is printed is what the call reported.
  errno = 0;
  switch (chosen->form) {
    case shape::d_d: report(chosen->d_d(x)); break;
    case shape::d_dd: report(chosen->d_dd(x, y)); break;
    case shape::d_dld: report(chosen->d_dld(x, y_extended)); break;
    case shape::l_d: report(static_cast<long long>(chosen->l_d(x))); break;
    case shape::ll_d: report(chosen->ll_d(x)); break;
  }
  return 0;
}
