// SPDX-License-Identifier: MIT
// The x87 encodings that no arithmetic produces, given to every elementary
// function.  Unnormals (pseudo-zeros among them), pseudo-infinities and
// pseudo-NaNs are invalid operands to the x87: each function must answer a
// quiet NaN and raise the invalid flag, as the x87's own arithmetic does,
// without reading past a table or normalising a zero significand.
// Pseudo-denormals are numbers to the x87, 2^-16382 times their 1.f: each
// function must give what it gives for the canonical encoding of that value.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>

#include "checks.hpp"
#include "exp.hpp"
#include "log.hpp"
#include "pow.hpp"
#include "sin.hpp"

namespace {

namespace el = nelta::math::elementary;
using nelta_test::from_bits;
using nelta_test::hex;
using nelta_test::same_bits;

struct function {
  const char* name;
  long double (*f)(long double);
};

// pow with the other argument set so that only the encoding decides: 0 and
// 1 are the arguments whose result is 1 even for a NaN.
const function functions[] = {
    {"exp", [](long double x) { return el::exp(x); }},
    {"log", [](long double x) { return el::log(x); }},
    {"log1p", [](long double x) { return el::log1p(x); }},
    {"sin", [](long double x) { return el::sin(x); }},
    {"pow(x, 0)", [](long double x) { return el::pow(x, 0.0L); }},
    {"pow(x, 2)", [](long double x) { return el::pow(x, 2.0L); }},
    {"pow(x, 0.5)", [](long double x) { return el::pow(x, 0.5L); }},
    {"pow(1, y)", [](long double y) { return el::pow(1.0L, y); }},
    {"pow(2, y)", [](long double y) { return el::pow(2.0L, y); }},
    {"pow(0, y)", [](long double y) { return el::pow(0.0L, y); }},
};

struct encoded {
  const char* what;
  std::uint16_t sign_exponent;
  std::uint64_t significand;
};

TEST(ElementaryEncodings, InvalidOperandsGiveQuietNaNAndInvalid) {
  const encoded invalid[] = {
      {"pseudo-infinity", 0x7fff, 0},
      {"negative pseudo-infinity", 0xffff, 0},
      {"pseudo-NaN, quiet bit", 0x7fff, 0x4000000000000000u},
      {"pseudo-NaN, low bit", 0xffff, 1},
      {"unnormal zero (pseudo-zero)", 0x3fff, 0},
      {"unnormal zero, largest exponent", 0x7ffe, 0},
      {"unnormal at 1", 0x3fff, 0x4000000000000000u},
      {"negative unnormal", 0xbffe, 0x7fffffffffffffffu},
      {"unnormal, smallest exponent and significand", 0x0001, 1},
      {"unnormal beyond exp's overflow", 0x400c, 0x7fffffffffffffffu},
      {"unnormal beyond sin's direct range", 0x4100, 0x1234567890abcdefu},
  };
  for (const function& fn : functions) {
    for (const encoded& e : invalid) {
      const long double x = from_bits(e.sign_exponent, e.significand);
      std::feclearexcept(FE_ALL_EXCEPT);
      const long double r = fn.f(x);
      const bool raised = std::fetestexcept(FE_INVALID) != 0;
      EXPECT_TRUE(std::isnan(r)) << fn.name << " of " << e.what << " gave " << hex(r);
      EXPECT_TRUE(raised) << fn.name << " of " << e.what << " raised no invalid";
    }
  }
}

TEST(ElementaryEncodings, PseudoDenormalsAreTheirValue) {
  const encoded pseudo_denormals[] = {
      {"smallest", 0x0000, 0x8000000000000000u},
      {"odd significand", 0x0000, 0x8000000000000001u},
      {"largest", 0x0000, 0xffffffffffffffffu},
      {"negative", 0x8000, 0xc000000000000000u},
  };
  for (const function& fn : functions) {
    for (const encoded& e : pseudo_denormals) {
      const long double x = from_bits(e.sign_exponent, e.significand);
      const long double canonical = from_bits(static_cast<std::uint16_t>(e.sign_exponent | 1), e.significand);
      EXPECT_TRUE(same_bits(fn.f(x), fn.f(canonical))) << fn.name << " of the " << e.what << " pseudo-denormal";
    }
  }
}

}  // namespace
