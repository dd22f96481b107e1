// SPDX-License-Identifier: MIT
// The Lanczos approximation fitted to the 64-bit significand of long double:
//
//   Gamma(z) = L(z) * (z + g - 0.5)^(z - 0.5) / e^(z + g - 0.5),   z > 0,
//
// with g = 12.2252227365970611572265625 and L a ratio of two polynomials of
// degree 16, whose denominator is the rising factorial z(z + 1)...(z + 15).
// The ratio is evaluated as one quotient, never as a sum of 16 fractions, and
// the integer denominator coefficients are exact.
//
// L(z) * e^-g, the scaled sum, gives the form that cannot overflow before
// the last product, Gamma(z) = L(z) e^-g ((z + g - 0.5)/e)^(z - 0.5), and
// the logarithmic form ln Gamma(z) = (z - 0.5)(ln(z + g - 0.5) - 1) +
// ln(L(z) e^-g).  The sums near 1 and near 2 give L's relative change from
// z = 1 (or 2) in partial fractions, without cancellation for small dz.
#ifndef NELTA_MATH_SPECIAL_FUNCTIONS_LANCZOS_HPP
#define NELTA_MATH_SPECIAL_FUNCTIONS_LANCZOS_HPP

#include "nelta/math/tools/big_constant.hpp"
#include "nelta/math/tools/config.hpp"
#include "nelta/math/tools/rational.hpp"

namespace nelta {
namespace math {
namespace lanczos {

// Evaluates each sum once when the library is loaded.  The tables are
// constant data, so there is nothing to fill: the evaluation only touches
// each sum's code and table before the first call does.  The sums call
// force_instantiate(), which does nothing at run time but makes every use of
// a sum require the load-time object.
template <class Lanczos, class T>
struct lanczos_initializer {
  struct init {
    init() {
      NELTA_MATH_NOTE_WARM_UP("lanczos");
      const T one(1);
      Lanczos::lanczos_sum(one);
      Lanczos::lanczos_sum_expG_scaled(one);
      Lanczos::lanczos_sum_near_1(one);
      Lanczos::lanczos_sum_near_2(one);
      Lanczos::g();
    }
    void force_instantiate() const {}
  };
  static const init initializer;
  static void force_instantiate() { initializer.force_instantiate(); }
};

template <class Lanczos, class T>
const typename lanczos_initializer<Lanczos, T>::init lanczos_initializer<Lanczos, T>::initializer;

struct lanczos17m64 {
  // 410210405 * 2^-25, exact in double.
  static double g() { return 12.2252227365970611572265625; }

  // L(z) for z > 0.  The denominator vanishes at 0, -1, ..., -15.  Relative
  // error below 4.5e-19 on [1e-3, 1e5] (Fits.Lanczos in test/fits_test.cpp,
  // as for the three sums below).
  template <class T>
  NELTA_MATH_FORCE_INLINE static T lanczos_sum(const T& z) {
    lanczos_initializer<lanczos17m64, T>::force_instantiate();
    static constexpr T num[17] = {
        NELTA_MATH_BIG_CONSTANT(T, 553681095419291969.2230556393350368550504),
        NELTA_MATH_BIG_CONSTANT(T, 731918863887667017.2511276782146694632234),
        NELTA_MATH_BIG_CONSTANT(T, 453393234285807339.4627124634539085143364),
        NELTA_MATH_BIG_CONSTANT(T, 174701893724452790.3546219631779712198035),
        NELTA_MATH_BIG_CONSTANT(T, 46866125995234723.82897281620357050883077),
        NELTA_MATH_BIG_CONSTANT(T, 9281280675933215.169109622777099699054272),
        NELTA_MATH_BIG_CONSTANT(T, 1403600894156674.551057997617468721789536),
        NELTA_MATH_BIG_CONSTANT(T, 165345984157572.7305349809894046783973837),
        NELTA_MATH_BIG_CONSTANT(T, 15333629842677.31531822808737907246817024),
        NELTA_MATH_BIG_CONSTANT(T, 1123152927963.956626161137169462874517318),
        NELTA_MATH_BIG_CONSTANT(T, 64763127437.92329018717775593533620578237),
        NELTA_MATH_BIG_CONSTANT(T, 2908830362.657527782848828237106640944457),
        NELTA_MATH_BIG_CONSTANT(T, 99764700.56999856729959383751710026787811),
        NELTA_MATH_BIG_CONSTANT(T, 2525791.604886139959837791244686290089331),
        NELTA_MATH_BIG_CONSTANT(T, 44516.94034970167828580039370201346554872),
        NELTA_MATH_BIG_CONSTANT(T, 488.0063567520005730476791712814838113252),
        NELTA_MATH_BIG_CONSTANT(T, 2.50662827463100050241576877135758834683),
    };
    static const unsigned long long denom[17] = {
        0ull,
        1307674368000ull,
        4339163001600ull,
        6165817614720ull,
        5056995703824ull,
        2706813345600ull,
        1009672107080ull,
        272803210680ull,
        54631129553ull,
        8207628000ull,
        928095740ull,
        78558480ull,
        4899622ull,
        218400ull,
        6580ull,
        120ull,
        1ull,
    };
    return tools::evaluate_rational(num, denom, z);
  }

  // L(z) * e^-g: each numerator coefficient of lanczos_sum times e^-g.
  // Relative error below 5.5e-19 on [1e-3, 1e5].
  template <class T>
  NELTA_MATH_FORCE_INLINE static T lanczos_sum_expG_scaled(const T& z) {
    lanczos_initializer<lanczos17m64, T>::force_instantiate();
    static constexpr T num[17] = {
        NELTA_MATH_BIG_CONSTANT(T, 2715894658327.717377557655133124376674911),
        NELTA_MATH_BIG_CONSTANT(T, 3590179526097.912105038525528721129550434),
        NELTA_MATH_BIG_CONSTANT(T, 2223966599737.814969312127353235818710172),
        NELTA_MATH_BIG_CONSTANT(T, 856940834518.9562481809925866825485883417),
        NELTA_MATH_BIG_CONSTANT(T, 229885871668.749072933597446453399395469),
        NELTA_MATH_BIG_CONSTANT(T, 45526171687.54610815813502794395753410032),
        NELTA_MATH_BIG_CONSTANT(T, 6884887713.165178784550917647709216424823),
        NELTA_MATH_BIG_CONSTANT(T, 811048596.1407531864760282453852372777439),
        NELTA_MATH_BIG_CONSTANT(T, 75213915.96540822314499613623119501704812),
        NELTA_MATH_BIG_CONSTANT(T, 5509245.417224265151697527957954952830126),
        NELTA_MATH_BIG_CONSTANT(T, 317673.5368435419126714931842182369574221),
        NELTA_MATH_BIG_CONSTANT(T, 14268.27989845035520147014373320337523596),
        NELTA_MATH_BIG_CONSTANT(T, 489.3618720403263670213909083601787814792),
        NELTA_MATH_BIG_CONSTANT(T, 12.38941330038454449295883217865458609584),
        NELTA_MATH_BIG_CONSTANT(T, 0.2183627389504614963941574507281683147897),
        NELTA_MATH_BIG_CONSTANT(T, 0.002393749522058449186690627996063983095463),
        NELTA_MATH_BIG_CONSTANT(T, 0.1229541408909435212800785616808830746135e-4),
    };
    static const unsigned long long denom[17] = {
        0ull,
        1307674368000ull,
        4339163001600ull,
        6165817614720ull,
        5056995703824ull,
        2706813345600ull,
        1009672107080ull,
        272803210680ull,
        54631129553ull,
        8207628000ull,
        928095740ull,
        78558480ull,
        4899622ull,
        218400ull,
        6580ull,
        120ull,
        1ull,
    };
    return tools::evaluate_rational(num, denom, z);
  }

  // L(1 + dz)/L(1) - 1.  Term k is d[k-1] (1/(dz + k) - 1/k), formed as
  // -d[k-1] dz / (k dz + k^2) with k^2 exact.  Relative error below 1.2e-18
  // for dz in [1e-3, 1].
  template <class T>
  static T lanczos_sum_near_1(const T& dz) {
    lanczos_initializer<lanczos17m64, T>::force_instantiate();
    static constexpr T d[16] = {
        NELTA_MATH_BIG_CONSTANT(T, 4.493645054286536365763334986866616581265),
        NELTA_MATH_BIG_CONSTANT(T, -16.95716370392468543800733966378143997694),
        NELTA_MATH_BIG_CONSTANT(T, 26.19196892983737527836811770970479846644),
        NELTA_MATH_BIG_CONSTANT(T, -21.3659076437988814488356323758179283908),
        NELTA_MATH_BIG_CONSTANT(T, 9.913992596774556590710751047594507535764),
        NELTA_MATH_BIG_CONSTANT(T, -2.62888300018780199210536267080940382158),
        NELTA_MATH_BIG_CONSTANT(T, 0.3807056693542503606384861890663080735588),
        NELTA_MATH_BIG_CONSTANT(T, -0.02714647489697685807340312061034730486958),
        NELTA_MATH_BIG_CONSTANT(T, 0.0007815484715461206757220527133967191796747),
        NELTA_MATH_BIG_CONSTANT(T, -0.6108630817371501052576880554048972272435e-5),
        NELTA_MATH_BIG_CONSTANT(T, 0.5037380238864836824167713635482801545086e-8),
        NELTA_MATH_BIG_CONSTANT(T, -0.1483232144262638814568926925964858237006e-13),
        NELTA_MATH_BIG_CONSTANT(T, 0.1346609158752142460943888149156716841693e-14),
        NELTA_MATH_BIG_CONSTANT(T, -0.660492688923978805315914918995410340796e-15),
        NELTA_MATH_BIG_CONSTANT(T, 0.1472114697343266749193617793755763792681e-15),
        NELTA_MATH_BIG_CONSTANT(T, -0.1410901942033374651613542904678399264447e-16),
    };
    T result = 0;
    for (unsigned k = 1; k <= 16; ++k) result = result - (d[k - 1] * dz) / (k * dz + k * k);
    return result;
  }

  // L(2 + dz)/L(2) - 1.  Term k is d[k-1] (1/(dz + k + 1) - 1/(k + 1)); its
  // denominator (k + 1)(dz + k + 1) is formed from z = dz + 2 as
  // ((z + k z) + k^2) - 1, in that order.  Relative error below 2.7e-18 for
  // dz in [1e-3, 1].
  template <class T>
  static T lanczos_sum_near_2(const T& dz) {
    lanczos_initializer<lanczos17m64, T>::force_instantiate();
    static constexpr T d[16] = {
        NELTA_MATH_BIG_CONSTANT(T, 23.56409085052261327114594781581930373708),
        NELTA_MATH_BIG_CONSTANT(T, -88.92116338946308797946237246006238652361),
        NELTA_MATH_BIG_CONSTANT(T, 137.3472822086847596961177383569603988797),
        NELTA_MATH_BIG_CONSTANT(T, -112.0400438263562152489272966461114852861),
        NELTA_MATH_BIG_CONSTANT(T, 51.98768915202973863076166956576777843805),
        NELTA_MATH_BIG_CONSTANT(T, -13.78552090862799358221343319574970124948),
        NELTA_MATH_BIG_CONSTANT(T, 1.996371068830872830250406773917646121742),
        NELTA_MATH_BIG_CONSTANT(T, -0.1423525874909934506274738563671862576161),
        NELTA_MATH_BIG_CONSTANT(T, 0.004098338646046865122459664947239111298524),
        NELTA_MATH_BIG_CONSTANT(T, -0.3203286637326511000882086573060433529094e-4),
        NELTA_MATH_BIG_CONSTANT(T, 0.2641536751640138646146395939004587594407e-7),
        NELTA_MATH_BIG_CONSTANT(T, -0.7777876663062235617693516558976641009819e-13),
        NELTA_MATH_BIG_CONSTANT(T, 0.7061443477097101636871806229515157914789e-14),
        NELTA_MATH_BIG_CONSTANT(T, -0.3463537849537988455590834887691613484813e-14),
        NELTA_MATH_BIG_CONSTANT(T, 0.7719578215795234036320348283011129450595e-15),
        NELTA_MATH_BIG_CONSTANT(T, -0.7398586479708476329563577384044188912075e-16),
    };
    T result = 0;
    const T z = dz + 2;
    for (unsigned k = 1; k <= 16; ++k)
      result = result - (d[k - 1] * dz) / (((z + k * z) + k * k) - 1);
    return result;
  }
};

}  // namespace lanczos
}  // namespace math
}  // namespace nelta

#endif
