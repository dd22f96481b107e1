// SPDX-License-Identifier: MIT
// The README's table of differences from C99 and glibc, row by row: each
// call made on the library and on glibc, each result and errno compared with
// its cell, and the two required to differ (a row where they agree is no
// difference).  The table is read from the README itself, so that what it
// states is what runs; so is its errno contract's list of the functions
// that report a subnormal result.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "checks.hpp"
#include "nelta/math/tr1.h"

namespace {

using namespace nelta_test;

// A result of either kind: the integer functions' values do not all fit a
// double (LONG_MAX).
struct result {
  bool integral = false;
  long long i = 0;
  double d = 0;
  int error = 0;
};

bool operator==(const result& a, const result& b) {
  if (a.integral != b.integral || a.error != b.error) return false;
  if (a.integral) return a.i == b.i;
  // A NaN matches a NaN of the same sign, whatever its payload.
  if (std::isnan(a.d) || std::isnan(b.d))
    return std::isnan(a.d) && std::isnan(b.d) && std::signbit(a.d) == std::signbit(b.d);
  return same_bits(a.d, b.d);
}

std::string describe(const result& r) {
  std::ostringstream out;
  if (r.integral)
    out << r.i;
  else
    out << hex(r.d);
  if (r.error == EDOM)
    out << " EDOM";
  else if (r.error == ERANGE)
    out << " ERANGE";
  else
    out << " " << r.error;
  return out.str();
}

long double parse_number(const std::string& text) {
  if (text == "DBL_MAX") return DBL_MAX;
  if (text == "-DBL_MAX") return -DBL_MAX;
  char* end = nullptr;
  const long double v = std::strtold(text.c_str(), &end);
  EXPECT_EQ(*end, '\0') << "not a number: " << text;
  return v;
}

// "VALUE ERRNO" from a cell; integral for the integer functions.
result parse_result(const std::string& cell, bool integral) {
  std::istringstream in(cell);
  std::string value, error;
  in >> value >> error;
  result r;
  r.integral = integral;
  const std::map<std::string, long long> limits = {
      {"LONG_MAX", LONG_MAX},
      {"LONG_MIN", LONG_MIN},
      {"LLONG_MAX", LLONG_MAX},
      {"LLONG_MIN", LLONG_MIN},
  };
  if (integral) {
    const auto limit = limits.find(value);
    r.i = limit != limits.end() ? limit->second : std::strtoll(value.c_str(), nullptr, 10);
  } else {
    r.d = static_cast<double>(parse_number(value));
  }
  r.error = 0;
  if (error == "EDOM") r.error = EDOM;
  if (error == "ERANGE") r.error = ERANGE;
  EXPECT_TRUE(error == "EDOM" || error == "ERANGE" || error == "0") << "errno cell: " << cell;
  return r;
}

// Both sides of one function: the library's and glibc's, called with errno
// cleared.  glibc's are taken through pointers, so that nothing is folded
// or expanded inline.
using caller = std::function<result(const std::vector<long double>&)>;
struct pair_of_calls {
  int arity;
  bool integral;
  caller nelta;
  caller glibc;
};

template <class R, class... A, class... Args>
result call(R (*f)(A...), Args... args) {
  result r;
  errno = 0;
  const R v = f(static_cast<A>(args)...);
  r.error = errno;
  if constexpr (std::is_integral_v<R>) {
    r.integral = true;
    r.i = v;
  } else {
    r.d = v;
  }
  return r;
}

template <class R>
pair_of_calls unary(R (*nelta)(double), R (*glibc)(double)) {
  return {1, std::is_integral_v<R>,
          [=](const std::vector<long double>& a) { return call(nelta, a[0]); },
          [=](const std::vector<long double>& a) { return call(glibc, a[0]); }};
}

template <class Y>
pair_of_calls binary(double (*nelta)(double, Y), double (*glibc)(double, Y)) {
  return {2, false,
          [=](const std::vector<long double>& a) { return call(nelta, a[0], a[1]); },
          [=](const std::vector<long double>& a) { return call(glibc, a[0], a[1]); }};
}

const std::map<std::string, pair_of_calls> functions = {
    {"acosh", unary<double>(nelta_acosh, ::acosh)},
    {"asinh", unary<double>(nelta_asinh, ::asinh)},
    {"atanh", unary<double>(nelta_atanh, ::atanh)},
    {"cbrt", unary<double>(nelta_cbrt, ::cbrt)},
    {"erf", unary<double>(nelta_erf, ::erf)},
    {"erfc", unary<double>(nelta_erfc, ::erfc)},
    {"expm1", unary<double>(nelta_expm1, ::expm1)},
    {"lgamma", unary<double>(nelta_lgamma, ::lgamma)},
    {"tgamma", unary<double>(nelta_tgamma, ::tgamma)},
    {"round", unary<double>(nelta_round, ::round)},
    {"trunc", unary<double>(nelta_trunc, ::trunc)},
    {"lround", unary<long>(nelta_lround, ::lround)},
    {"llround", unary<long long>(nelta_llround, ::llround)},
    {"hypot", binary<double>(nelta_hypot, ::hypot)},
    {"nextafter", binary<double>(nelta_nextafter, ::nextafter)},
    {"nexttoward", binary<long double>(nelta_nexttoward, ::nexttoward)},
    {"fmax", binary<double>(nelta_fmax, ::fmax)},
    {"fmin", binary<double>(nelta_fmin, ::fmin)},
};

struct row {
  std::string call, nelta, glibc;
};

std::string strip(std::string s) {
  const auto first = s.find_first_not_of(" `");
  const auto last = s.find_last_not_of(" `");
  return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

// The rows of the README's section "Differences from C99 and glibc".
std::vector<row> table_rows() {
  std::ifstream readme(NELTA_README);
  EXPECT_TRUE(readme) << "cannot read " << NELTA_README;
  std::vector<row> rows;
  bool in_section = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("## ", 0) == 0) in_section = line == "## Differences from C99 and glibc";
    if (!in_section || line.rfind("| `", 0) != 0) continue;
    std::vector<std::string> cells;
    std::istringstream in(line.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(strip(cell));
    if (cells.size() >= 3) rows.push_back({cells[0], cells[1], cells[2]});
  }
  return rows;
}

TEST(Differences, EveryRowOfTheReadmeTableHoldsForTheLibraryAndForGlibc) {
  const std::vector<row> rows = table_rows();
  ASSERT_GE(rows.size(), 30u) << "the table was not found in " << NELTA_README;
  for (const row& r : rows) {
    SCOPED_TRACE(r.call);
    const auto open = r.call.find('(');
    const auto close = r.call.rfind(')');
    ASSERT_TRUE(open != std::string::npos && close == r.call.size() - 1);
    const auto f = functions.find(r.call.substr(0, open));
    ASSERT_NE(f, functions.end()) << "no such function";
    std::vector<long double> args;
    std::istringstream in(r.call.substr(open + 1, close - open - 1));
    for (std::string arg; std::getline(in, arg, ',');) args.push_back(parse_number(strip(arg)));
    ASSERT_EQ(static_cast<int>(args.size()), f->second.arity);

    const result expected_nelta = parse_result(r.nelta, f->second.integral);
    const result expected_glibc = parse_result(r.glibc, f->second.integral);
    const result got_nelta = f->second.nelta(args);
    const result got_glibc = f->second.glibc(args);
    EXPECT_TRUE(got_nelta == expected_nelta)
        << "nelta math gives " << describe(got_nelta) << ", the table " << r.nelta;
    EXPECT_TRUE(got_glibc == expected_glibc)
        << "glibc gives " << describe(got_glibc) << ", the table " << r.glibc;
    EXPECT_FALSE(got_nelta == got_glibc) << "no difference: both give " << describe(got_nelta);
  }
}

// The text of a README section, its lines joined by spaces.
std::string readme_section(const std::string& heading) {
  std::ifstream readme(NELTA_README);
  EXPECT_TRUE(readme) << "cannot read " << NELTA_README;
  std::string text;
  bool in_section = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("## ", 0) == 0) in_section = line == heading;
    if (in_section) text += line + " ";
  }
  return text;
}

// The `names` in a piece of Markdown.
std::set<std::string> code_spans(const std::string& text) {
  std::set<std::string> names;
  const std::regex span("`([a-z0-9]+)`");
  for (std::sregex_iterator i(text.begin(), text.end(), span), end; i != end; ++i)
    names.insert((*i)[1]);
  return names;
}

// The README says which functions report a subnormal result with ERANGE and
// which return theirs silently.  Each function that can return one, on an
// argument that gives one: the result subnormal, and ERANGE exactly where the
// README says.
TEST(Differences, SubnormalResultsReportErangeWhereTheReadmeSays) {
  const std::string contract = readme_section("## The errno contract");
  std::smatch reporting, silent;
  ASSERT_TRUE(std::regex_search(contract, reporting,
                                std::regex("report a subnormal result with `ERANGE`: ([^.]*)\\.")))
      << "no list of the functions that report a subnormal result in " << NELTA_README;
  const std::string rest = reporting.suffix();
  ASSERT_TRUE(std::regex_search(rest, silent, std::regex("([^.]*) return theirs silently")))
      << "no list of the functions that return a subnormal result silently";
  const std::set<std::string> report = code_spans(reporting[1]), quiet = code_spans(silent[1]);

  const double tiny = 0x1p-1070;
  const std::map<std::string, std::function<double()>> subnormal_results = {
      {"asinh", [=] { return nelta_asinh(tiny); }},
      {"atanh", [=] { return nelta_atanh(tiny); }},
      {"erf", [=] { return nelta_erf(tiny); }},
      {"erfc", [] { return nelta_erfc(26.6); }},
      {"expm1", [=] { return nelta_expm1(-tiny); }},
      {"tgamma", [] { return nelta_tgamma(-171.5); }},
      {"log1p", [=] { return nelta_log1p(tiny); }},
      {"hypot", [=] { return nelta_hypot(tiny, tiny); }},
      {"nextafter", [=] { return nelta_nextafter(tiny, 0); }},
      {"nexttoward", [=] { return nelta_nexttoward(tiny, 0); }},
      {"copysign", [=] { return nelta_copysign(tiny, -1); }},
      {"fmax", [=] { return nelta_fmax(tiny, -1); }},
      {"fmin", [=] { return nelta_fmin(tiny, 1); }},
  };
  std::set<std::string> listed = report;
  listed.insert(quiet.begin(), quiet.end());
  for (const std::string& name : listed)
    EXPECT_EQ(subnormal_results.count(name), 1u) << "no subnormal case for `" << name << "`";
  for (const auto& [name, f] : subnormal_results) {
    SCOPED_TRACE(name);
    EXPECT_EQ(report.count(name) + quiet.count(name), 1u) << "listed in neither list or in both";
    errno = 0;
    const double r = f();
    const int error = errno;
    EXPECT_EQ(std::fpclassify(r), FP_SUBNORMAL) << hex(r);
    EXPECT_EQ(error, report.count(name) ? ERANGE : 0);
  }
}

}  // namespace
