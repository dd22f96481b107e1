// SPDX-License-Identifier: MIT
// sin x in long double (x87 binary80), from integer fixed point.
//
// Correctly rounded to nearest for every finite x, subnormals included.  Up
// to |x| <= pi/2 (and the binary80 value just above pi/2 that rounding pi/2
// gives, the largest argument the gamma functions can pass) x is used as it
// stands; beyond, it is reduced by pi/2 with a constant table of the bits of
// 2/pi (Payne-Hanek, see reduced()), and the same kernels, with a cosine
// beside the sine, take the reduced argument.  sin(-x) = -sin(x), zeros keep
// their sign, NaN and +-inf give NaN.
//
// Method, for 0 < x <= pi/2 with x = m * 2^(e - W + 1), m a W-bit mantissa
// (W = 128 for the fast path, 256 for the accurate one):
// - x < 2^-6: sin x = x * (1 - t * P(t)), t = x^2, P(t) = 1/3! - t/5! + ...
//   (7 terms at W = 128, 14 at W = 256).  The product with the mantissa
//   keeps the relative accuracy down to the smallest subnormal; for tiny x
//   t vanishes and the result rounds to x, as sin x = x - x^3/6 lies less
//   than half an ulp below x there.
// - otherwise x = k/64 + r with k = round(64 x) clamped to 100, so
//   |r| <= 0.531/64 < 2^-6.9 (the clamp is what keeps k/64 below pi/2), and
//     sin x = S - S * (1 - cos r) + C * sin r,   S = sin(k/64), C = cos(k/64),
//   with sin r = r - r * t * P(t) and 1 - cos r = t * Q(t), t = r^2,
//   Q(t) = 1/2! - t/4! + ...  (6 and 6 terms at W = 128, 12 and 12 at
//   W = 256).  r is exact: it is x minus a multiple of 2^-6.
// All quantities are nonnegative fixed-point fractions; the alternating
// series are evaluated as c_n - t * p_{n+1}, which never goes below zero
// since t * c_{n+1} < c_n.
//
// Error budget.  Each mul_high truncates by less than one unit of its last
// bit; table values and coefficients carry at most one unit (the top W bits
// of values rounded at 256 bits).  With u = 2^-(W-1), the unit of the sum:
// - t = r^2 (or x^2): < 1.001 units of 2^-W;
// - P(t): < 2.2, Q(t): < 2.51 units of 2^-W at W = 256 (coefficient 1 +
//   product 1 + the error of t times p <= 1/2; earlier errors are damped by
//   t < 2^-12).  At W = 128 the products are shorter (series_product): P and
//   Q < 2^9.1 units on the table path (2^50.3 after the two innermost
//   steps, times t^3 < 2^-41.2), P < 3.2 units on the small path;
// - 1 - cos r = t*Q: < 1 + 0.5 * 1.001 + t * 2^9.1 < 1.55 units of 2^-W, and
//   S * (1 - cos r) >> 1 adds < (1 + 1.55)/2 + 1 = 2.28 u;
// - r*t*P at scale 2^-(W+6): < 1 + (1 + 2^-0.9 * 1.001)/6 + |r|^3 * 2^(6 + 9.1)
//   < 1.28 units, and C * sin r >> 7 adds < (1 + 1.28 + 0.3)/128 + 1 = 1.03 u;
// - S >> 1: < 1.5 u;
// - the first omitted Taylor terms, |r|^15/15! < 2^-143 and |r|^14/14! <
//   2^-133 at W = 128 (2^-279 and 2^-267 at W = 256): < 0.32 u.
// Total < 5.2 u, and the table path returns err = 6 u, scaled by the shift
// that normalises the sum (sin x >= 2^-6.01, so at most 2^7): a relative
// error below 2^-117 (fast) and 2^-245 (accurate).  The small path: t < 1.001,
// P < 3.2, t*P < 1.18 units of 2^-W, the product with the mantissa < 2.18
// units of the mantissa and the omitted term x^16/17! < 2^-144 relative
// (2^-270 at W = 256) < 0.13 units: err = 5 units, 10 when the difference
// has to be shifted left by one.
//
// The fast path fails its rounding test only when sin x lies within about
// 2^-53 ulp of a rounding boundary (2^-49 for a reduced argument).  The
// accurate path's 2^-245 relative, 2^-181 ulp, is a hundred bits beyond the
// closest approach expected over all 2^79 binary80 arguments, about 2^-79
// ulp (test/data/sin_hard_cases.txt lists some within 2^-20 ulp); should it
// ever fail, its approximation is rounded as it stands, within 2^-180 ulp
// of the exact value.
//
// Every table below was printed by libs/math/src/elementary/gen/sin_tables.cpp
// (MPFR).
#include "sin.hpp"

#include <cstring>

#include "nelta/math/tools/elementary.hpp"

namespace nelta {
namespace math {
namespace elementary {
namespace {

// sin(k/64) and cos(k/64), k = 1 .. 100 (gen/sin_tables.cpp), as 256-bit
// fractions (value * 2^256 rounded to nearest, error <= 2^-257), most
// significant limb first.
constexpr u64 sin_table[100][4] = {
    {0x03fff5555dddda9du, 0xaa938cac1f113dcau, 0x62c181f7f5624024u, 0x077ec1bd985b1d57u},  // 1
    {0x07ffaaabbbba1ba3u, 0x2bf904ddb51e4655u, 0xe5790d2ec611113cu, 0x7c1015915a7ebde6u},  // 2
    {0x0bfee008197dd454u, 0xcc841722cd0cc475u, 0x75f5ca5a34d0d55cu, 0x641e30ad28e8fa0au},  // 3
    {0x0ffd557776a76d5au, 0x5d259b2f692d4acau, 0xfb074dfbb9cbf2d7u, 0xc2fd5380d8b57b63u},  // 4
    {0x13facb12d1755a9bu, 0x79bab59ae5d278c9u, 0x058ee45ef70faa38u, 0xd02270663f537695u},  // 5
    {0x17f701032550e41au, 0xfc2d1800501a1007u, 0xe59085f4c393f5aau, 0xcdeae791db21f7efu},  // 6
    {0x1bf1b78568391d7au, 0x461077a9331f2958u, 0x127f32744b090171u, 0x908d103d982e55fdu},  // 7
    {0x1feaaeee86ee35cau, 0x069a86721f89f85au, 0x5995027b5e671884u, 0x007995f059fd631fu},  // 8
    {0x23e1a7af5f9d5d48u, 0x8357b344b2da517au, 0x4194f3c5bf5269e0u, 0xd9f0deda2e7a881fu},  // 9
    {0x27d66258bacd96a3u, 0xeb335b365c87d594u, 0x38c5142bb56a489eu, 0x9b8db9d36234ffdfu},  // 10
    {0x2bc89f9f424de548u, 0x5de7ce03b2514952u, 0xb9faf5648c3244d4u, 0x736feb95dbb9da4au},  // 11
    {0x2fb8205f75e56a2bu, 0x56a1c4792f856258u, 0x769af396e0189ef7u, 0x2c05e4df59a6b00eu},  // 12
    {0x33a4a5a19d862467u, 0x10f602c44df4fa51u, 0x3f4639ce938477aeu, 0xeabb82e8e0a7ed58u},  // 13
    {0x378df09db8c332ceu, 0x0d2b53d865582e45u, 0x26ea336c768f68c3u, 0x2b496c6d11c1cd24u},  // 14
    {0x3b73c2bf6b4b9f66u, 0x8ef9499c81f0d965u, 0x087f1753fa64b086u, 0xe58cb8470515c18cu},  // 15
    {0x3f55dda9e62aed75u, 0x13bd7b8e6a3d1635u, 0xdd5676648d7db525u, 0x898d7086af9330f0u},  // 16
    {0x4334033bcd90d660u, 0x4f5f36c1d4b84451u, 0xa87150438275b774u, 0x70b50e5b968fa796u},  // 17
    {0x470df5931ae1d946u, 0x076fe0dcff47fe31u, 0xbb2ede618ebc6078u, 0x21f8462b639e1f43u},  // 18
    {0x4ae37710fad27c8au, 0xa9c4cf96c03519b9u, 0xce07dc08a1471775u, 0x499f05c29f86190bu},  // 19
    {0x4eb44a5da74f6002u, 0x07aaa090f0734e28u, 0x8603ffadb3eb2542u, 0xa46977b105f85471u},  // 20
    {0x5280326c3cf48182u, 0x3ba6bb08eac82c20u, 0x93f2bce3c4eb4ee3u, 0xdec7df41c92c8a42u},  // 21
    {0x5646f27e8bd65cbeu, 0x3a5d61ff06572290u, 0xee826d9674a00246u, 0xb05ae26753cdfc91u},  // 22
    {0x5a084e28e35fda27u, 0x76dfdbbb5531d74cu, 0xed2b5d17c0b1afc4u, 0x647529d50c295e37u},  // 23
    {0x5dc40955d9084f48u, 0xa94675a2498de5d8u, 0x51320ff5528a6afbu, 0x3f2e24de240fce6du},  // 24
    {0x6179e84a09a5258au, 0x40e9b5face03e525u, 0xf8b5753cd0105d93u, 0xfe6298010c3458e8u},  // 25
    {0x6529afa7d51b1296u, 0x31ec197c0a840a11u, 0xd7dc5368b0a47956u, 0xfeb285caa8371c46u},  // 26
    {0x68d3247314332797u, 0x3bc712bcc4ccddc4u, 0x7630d755850c0655u, 0x243b205934dc4a00u},  // 27
    {0x6c760c14c8585a51u, 0xdbd34660ae6c52acu, 0x7036a0b40887a0b6u, 0x3724f8b4414348c3u},  // 28
    {0x70122c5ec5028c8cu, 0xff33abf4fd340cccu, 0x382e038379b09cf0u, 0x4f9a52692b10b726u},  // 29
    {0x73a74b8f52947b68u, 0x1baf6928eb3fb021u, 0x769bf4779bad0e3au, 0xa9b1cdb75ec60aaeu},  // 30
    {0x77353054ca72690du, 0x4c6e171fd99e6b39u, 0xfa8e1ede5f052fd2u, 0x964534c75340970au},  // 31
    {0x7abba1d12c17bfa1u, 0xd92f0d93f60ded99u, 0x92f45b4fcaf13cd5u, 0x8b303693d2a0db48u},  // 32
    {0x7e3a679daaf25c67u, 0x6542bcb4028d0964u, 0x172961c921823a4eu, 0xf0c3a9070d886dbdu},  // 33
    {0x81b149ce34caa5a4u, 0xe650f8d09fd4d6aau, 0x74206c32ca951a93u, 0x074c83b2d294d25eu},  // 34
    {0x852010f4f0800521u, 0x378bd8dd614753d0u, 0x80c2e9e0775ffc60u, 0x9947b9132f535740u},  // 35
    {0x88868625b4e1dbb2u, 0x3133101330225272u, 0x00c143a5cb16637cu, 0xb7daf8ade82459ffu},  // 36
    {0x8be472f9776d809au, 0xf2b88171243d63d6u, 0x6dfceeeb739cc894u, 0xe023fbc165a0e3f2u},  // 37
    {0x8f39a191b2ba6122u, 0xa3fa4f41d5a3ffd4u, 0x21417d46f19a2223u, 0x0a14f7fcc8fce5c7u},  // 38
    {0x9285dc9bc45dd9eau, 0x3d02457bcce59c41u, 0x75aab6ff7929a8d2u, 0x87195525fdace201u},  // 39
    {0x95c8ef544210ec0bu, 0x91c49bd2aa09e851u, 0x5fa61a156ebb10f5u, 0xf8c232a6445b61ecu},  // 40
    {0x9902a58a45e27bedu, 0x68412b426b675ed5u, 0x03f54d14c8172e0du, 0x373f42cadf04daf6u},  // 41
    {0x9c32cba2b14156efu, 0x05256c4f857991cau, 0x6a547cd7ceb1ac8au, 0x8e62a282bd7b9183u},  // 42
    {0x9f592e9b66a9cf90u, 0x6a3c7aa3c1019984u, 0x9040c45ec3f0a747u, 0x597311038101780cu},  // 43
    {0xa2759c0e79c35582u, 0x527c32b55f5405c1u, 0x82c66160cb1d9eb7u, 0xbb0b7cdf4ad66f31u},  // 44
    {0xa587e23555bb0808u, 0x6d02b9c662cdd293u, 0x16c3e9bd08d93793u, 0x634a21b1810cce74u},  // 45
    {0xa88fcfebd9a8dd47u, 0xe2f3c76ef9e24399u, 0x20f7e7fbe735f8bcu, 0xc985491ec6f12a2du},  // 46
    {0xab8d34b36acd9872u, 0x10ed343ec65d7e3au, 0xdc2e7109fce43d55u, 0xc8d57dfdf55b9e02u},  // 47
    {0xae7fe0b5fc786b2du, 0x966e1d6af140a488u, 0x476747c2646425fcu, 0x7533f532cd044cb1u},  // 48
    {0xb167a4c90d63c424u, 0x4cf5493b7cc23bd3u, 0xc3c1225e078baa0cu, 0x53d6d400b926281fu},  // 49
    {0xb44452709a597529u, 0x05913765434a59d1u, 0x11f0433eb2b133f7u, 0xd103207e2aeb4aaeu},  // 50
    {0xb715bbe205ef06f1u, 0x8d67a8052ace9125u, 0x2bb7e61576f29d2fu, 0x345b4d3d261c49fau},  // 51
    {0xb9dbb406f52bbeddu, 0xb7cf923ed5def1b6u, 0xd3d38b259ea8ead4u, 0xf00dc5735c1481a1u},  // 52
    {0xbc960e8020ea8ca8u, 0x1f42299562ac47a5u, 0x0e1667fd7cac0d07u, 0xba49a484c6b1fcd5u},  // 53
    {0xbf449fa81bcaca1du, 0xdf754ca1898cb095u, 0x66b6f44fa821ca50u, 0x35f5598dad5c92d8u},  // 54
    {0xc1e73c960c836e0cu, 0x76697d4b582dd961u, 0x2b4460ead3c9f20cu, 0xed4036008a78d118u},  // 55
    {0xc47dbb205c6d0d6cu, 0xcf07dc20ab9c716du, 0x6c122db0e916ce33u, 0x76e023d8705778d6u},  // 56
    {0xc707f1df5a17c264u, 0x98abbd3da16ee17eu, 0x1d3f0f217a0ddb78u, 0xe0c4c7e199025c02u},  // 57
    {0xc985b82fcfc2cff7u, 0xb28cf85f605fe1c6u, 0x398b7267b3d4763bu, 0x7531c5dd3bb5f14eu},  // 58
    {0xcbf6e6358d8c9b26u, 0xa479c5904265bc56u, 0xc608d8f980f11d44u, 0x4a7982baff20f23bu},  // 59
    {0xce5b54dde73256b0u, 0xc185cd072f392110u, 0x01fa26b2676593cau, 0xb658066e124c099du},  // 60
    {0xd0b2dde2253785b4u, 0x5dbe37550cbf0af7u, 0x69716985c965f22cu, 0xd92fca72043acd10u},  // 61
    {0xd2fd5bc9e94e42e9u, 0x0563d1cdb0aa9891u, 0x373170958f86dff0u, 0x7a57ebddbb7a9e06u},  // 62
    {0xd53aa9ed85da0622u, 0x4a9d35eb70dd607au, 0x7e29493d084dfb01u, 0x60996ca48fbe2ee3u},  // 63
    {0xd76aa47848677020u, 0xc6e9e909c50f3c32u, 0x89e511132f518b4du, 0xefb6ca5fd6c649beu},  // 64
    {0xd98d286ab6f47565u, 0x727d48ae2b2c33ecu, 0x72f6c323474fa985u, 0x85c75b7196e27480u},  // 65
    {0xdba2139cbfe513b4u, 0x6a35e4a7dc73e4f0u, 0xc83235eed598b5abu, 0x30b331a121519f6eu},  // 66
    {0xdda944bfdc81932au, 0x75a5cf6fe0bc1319u, 0x2845dea0f28b5569u, 0xc3022802e69d54e8u},  // 67
    {0xdfa29b6125dc2b2eu, 0xc640a6e07e030982u, 0x70d76d261dd9c483u, 0x3491ed81d9975ea1u},  // 68
    {0xe18df7eb5bfcbd13u, 0x08f41cb5af2b4dc0u, 0x6131844152db44f0u, 0x279d84a83268dd79u},  // 69
    {0xe36b3ba8df3231d1u, 0x63b7b4fe38948f4au, 0xe3d1372d623561e8u, 0x7e11e8642c4a75aau},  // 70
    {0xe53a48c59b69e5fcu, 0x9f3a914d7434870au, 0x10557acbff90c31cu, 0xf9833d66825d16b3u},  // 71
    {0xe6fb0250e56e6e94u, 0xaf8a80d05c047f1du, 0x819c7257eec45234u, 0x73feb2168aab032au},  // 72
    {0xe8ad4c3f49efe2fbu, 0x1391a69390034196u, 0x47c95ee6adfaad32u, 0x4bd8179736861babu},  // 73
    {0xea510b6c4e38bba9u, 0x02165390e6bc4803u, 0x13d50e6ec1b2221cu, 0x46a92193df95a108u},  // 74
    {0xebe6259c22733a7eu, 0xdd2e37c7e03e16e5u, 0x5e267f5301344123u, 0xa9dc2a887171cd02u},  // 75
    {0xed6c817d4564387au, 0x978dc21d641de1f6u, 0x8a8c1ab95d3af03cu, 0x73a4833ec364864bu},  // 76
    {0xeee406aa19811d4bu, 0x2a7681addf821ad2u, 0x373769690b71d478u, 0x2dd99740dcb5e8e0u},  // 77
    {0xf04c9daa6b47af83u, 0x64cfca560c513e16u, 0x97de1f55df98b20eu, 0xad76167f9ba1575bu},  // 78
    {0xf1a62ff4e8bf580fu, 0x977cab41dbe8bfadu, 0x580fdec7127484eau, 0xffd8c615f59d50ecu},  // 79
    {0xf2f0a7f08a0c60f9u, 0x324960e12d009c98u, 0xde7e985e213379a6u, 0x078b05f24347dd55u},  // 80
    {0xf42bf0f5eafea662u, 0x716ba7dc2d65186cu, 0x25864e6971be1cdau, 0x23a0d77ba5be7005u},  // 81
    {0xf557f750958620ebu, 0xd7afd252e3a04c08u, 0x2eb2c53a85d27038u, 0x981c06c9fb07f742u},  // 82
    {0xf674a8403cf8a256u, 0x58a27fe19ecd4c76u, 0x72b8128c9d82fef8u, 0xdcab51d44a6a35b3u},  // 83
    {0xf781f1f9ea151020u, 0xae560ae78808c066u, 0x03cb66e0926d7e38u, 0x78adf7adcd9fa6a3u},  // 84
    {0xf87fc3a917b15c05u, 0x3125dbb40e718324u, 0xfc8128f854704997u, 0x81458a0e926f7a4du},  // 85
    {0xf96e0d70c0016f90u, 0x62b788e0e3004dbcu, 0x538386b2ddbf9e68u, 0x5500fc546a889f02u},  // 86
    {0xfa4cc06c5a663677u, 0xe358bee4a0824253u, 0xc1b5127902262419u, 0x76a58745838abfc8u},  // 87
    {0xfb1bceb0c9b4ead6u, 0x52d58325155cbe30u, 0x8d8d882bd5150b79u, 0x5339e368d0854536u},  // 88
    {0xfbdb2b4d3ae7beebu, 0x344488664ca29ff2u, 0x2d983962ea518143u, 0xc7d988adcffffc6eu},  // 89
    {0xfc8aca4bf429f966u, 0xc77a4219a36c8f7bu, 0x95059043bec01af4u, 0x916d234fba438b14u},  // 90
    {0xfd2aa0b314329391u, 0x545e4748cd26deefu, 0x2a5245e98cdf61c1u, 0x42ecdc6b3c3a9919u},  // 91
    {0xfdbaa48541e163b3u, 0xf7dda735c8b80555u, 0x436a78d450112656u, 0x2ba63fdfa06f3de1u},  // 92
    {0xfe3accc24c13d9feu, 0xee53c5da7cf725eeu, 0x4f77fd372beded23u, 0x5fc1be8bf41ba5d7u},  // 93
    {0xfeab1167b9a752aeu, 0xdeb867bce25fb532u, 0x5d9c4a38838c2cadu, 0xdd58c188387d5ea8u},  // 94
    {0xff0b6b71499ffd58u, 0x046956d39b9aa2d5u, 0xd08d4d7e69d9a401u, 0x494729c4504abfb6u},  // 95
    {0xff5bd4d9636c56f3u, 0x70bfed6577a7ecb6u, 0x6f08e652e54e201bu, 0x28bde461f4aa39dbu},  // 96
    {0xff9c4899773e3280u, 0x1e8e46ad5d2106d0u, 0x9b5fb1cc4eb75aecu, 0x5a8350d430ebb4adu},  // 97
    {0xffccc2aa4e734aafu, 0x54d9f7f927918ff1u, 0x9a619204d63f1556u, 0x50d22695a7916bb7u},  // 98
    {0xffed40044c085619u, 0xf16c0cc27da3447du, 0x53d1c936ce115026u, 0x23d0cc64bf3e2482u},  // 99
    {0xfffdbe9f9d1296d2u, 0xb6cb193e0c313fabu, 0xe043cd999c96aa68u, 0x4ea3ebed7da0f9efu},  // 100
};
constexpr u64 cos_table[100][4] = {
    {0xfff8000aaaa4fa51u, 0x4514074bde6ace45u, 0x104dd21b8d241e94u, 0x121a32356ac7f295u},  // 1
    {0xffe000aaa93e9589u, 0x576da4ec94946fb9u, 0x419c52ed4a661fc5u, 0x79a38edb178307b5u},  // 2
    {0xffb8035fefccf674u, 0xc4a9f9b72a141836u, 0x299a949cee13e78au, 0x1bf14a18c4cb657fu},  // 3
    {0xff800aaa4fa69a65u, 0x070f73284de215b8u, 0xf80466e85a2928bdu, 0xfff062e6c3e646d2u},  // 4
    {0xff381a094f7b771au, 0x05e641b4834be062u, 0xb9df9716ae6d2f79u, 0x3d4c4669daecd3a9u},  // 5
    {0xfee035fbf35cda63u, 0x2056a6bf1b6b28dfu, 0xc3813d8eb961faadu, 0xf56a11fed817f7b0u},  // 6
    {0xfe78640074cd88f5u, 0x1ebc368c35611b2au, 0xd38361e93aa13760u, 0xf818c2716d8c8afcu},  // 7
    {0xfe00aa93eade9b6du, 0x1e6a129df6f18ce5u, 0x649bab98783f8310u, 0x962ddb33e7026cf1u},  // 8
    {0xfd791131e25e97abu, 0x54c7b317625d2cc1u, 0x578c42df76b5a002u, 0x56dba79a1f0f43d9u},  // 9
    {0xfce1a053e621438bu, 0x6d60c76e8c45bf0au, 0x9dc71aa16f922accu, 0x10e95144ec796a25u},  // 10
    {0xfc3a6170f767ac73u, 0x5d63d99a9d439e1du, 0xb5e59d3ef153a426u, 0x5d5855850ed82b53u},  // 11
    {0xfb835efcf670dd2cu, 0xe6fe7924697eea13u, 0xea358867e9cdb389u, 0x9b783f4f9f43aa56u},  // 12
    {0xfabca467fb3cb8f1u, 0xd069f01d8ea33adeu, 0x5bfd68296ecd1cc9u, 0xf7b7609bbcf3676eu},  // 13
    {0xf9e63e1d9e8b6f6fu, 0x2e296bae5b5ed9c1u, 0x1fd7fa2fe11e09fcu, 0x7bde901abed24b63u},  // 14
    {0xf90039843324f9b9u, 0x40416c1984b6cbedu, 0x1fc733d97354d426u, 0x5788a86150493ce6u},  // 15
    {0xf80aa4fbef750ba7u, 0x83d33cb95f94f8a4u, 0x1426dbe79edc4a02u, 0x3ef9ec13c944551cu},  // 16
    {0xf7058fde0788dfc8u, 0x05b8fe88789e4f42u, 0x53e3c50afe8b22f4u, 0x1159620ab5940ff8u},  // 17
    {0xf5f10a7bb77d3dfau, 0x0c1da8b578427832u, 0x80d01ce3c0f82baeu, 0x3b9d623c168d2e7cu},  // 18
    {0xf4cd261d3e6c15bbu, 0x369c8758630d2ac0u, 0x0b7ace2a51c0631bu, 0xfeb39ed158ba924du},  // 19
    {0xf399f500c9e9fd37u, 0xae9957263dab8877u, 0x102beb569f101ee4u, 0x495350868e5847d2u},  // 20
    {0xf2578a595224dd2eu, 0x6bfa2eb2f99cc674u, 0xf5ea6f479eae2eb5u, 0x80186897ae3f893eu},  // 21
    {0xf105fa4d66b607a6u, 0x7d44e04272520443u, 0x5142ac8ad54dfb09u, 0x07a4f6b56b06d98fu},  // 22
    {0xefa559f5ec3aec3au, 0x4eb03319278a2d41u, 0xfcf9189462261125u, 0xfe6147b078f1daa1u},  // 23
    {0xee35bf5ccac89052u, 0xcd91ddb734d3a47eu, 0x262e3b609db604e2u, 0x17053803be0091e7u},  // 24
    {0xecb7417b8d4ee3feu, 0xc37aba4073aa48f1u, 0xf14666006fb431d9u, 0x671303c8100d1019u},  // 25
    {0xeb29f839f201fd13u, 0xb93796827916a78fu, 0x15c85230a4e8ea4bu, 0x21558265a14367e2u},  // 26
    {0xe98dfc6c6be031e6u, 0x0dd3089cbdd18a75u, 0xb1f6b2c1e97f7922u, 0x5202f03dbea45b08u},  // 27
    {0xe7e367d2956cfb16u, 0xb6aa11e5419cd005u, 0x7f5c132a6455bf06u, 0x4297e6a76fe2b72cu},  // 28
    {0xe62a551594b970a7u, 0x70b15d41d4c0e483u, 0xe47aca550111df69u, 0x66f9e7ac3a94ae4au},  // 29
    {0xe462dfc670d421abu, 0x3d1a15901228f146u, 0xa0547011202bf5abu, 0x01f914431859aef5u},  // 30
    {0xe28d245c58baef72u, 0x225e232abc003c43u, 0x66acd9eb4fc2808cu, 0x2ab7fe7676cf512bu},  // 31
    {0xe0a94032dbea7cedu, 0xbddd9da2fafad985u, 0x56566b3a89f43eabu, 0xd72350af3e8b19e8u},  // 32
    {0xdeb7518814a7a931u, 0xbbcc88c109cd41c5u, 0x0bf8bb48f20ae8c3u, 0x6628d1d3d57574f8u},  // 33
    {0xdcb7777ac4207051u, 0x68f31e3eb780ce9cu, 0x939ecada62843b54u, 0x522f5407eb7f21e5u},  // 34
    {0xdaa9d20860827063u, 0xfde51c09e855e993u, 0x2e1b17143e7244fdu, 0x267a899d41ae1f3cu},  // 35
    {0xd88e820b1526311du, 0xd561efbc0c1a9a53u, 0x75eb26f65d246c57u, 0x44b13ca26a7e0fd4u},  // 36
    {0xd665a937b4ef2b1fu, 0x6d51bad6d988a441u, 0x9c1d7051faf31a9eu, 0xfa151d7631117efbu},  // 37
    {0xd42f6a1b9f0168cdu, 0xf031c2f63c8d9304u, 0xd86f8d34cb1d5fccu, 0xb68ca0f2241427fcu},  // 38
    {0xd1ebe81a95ee752eu, 0x48a26bcd32d6e922u, 0xd7eb44b8ad2232f6u, 0x930795e84b563172u},  // 39
    {0xcf9b476c897c25c5u, 0xbfe750dd3f308eafu, 0x7bcc1ed00179a256u, 0x870f4200445043ddu},  // 40
    {0xcd3dad1b5328a2e4u, 0x59f993f4f5108819u, 0xfaccbc4eeba9604eu, 0x81c7adad51cc8a25u},  // 41
    {0xcad33f00658fe5e8u, 0x204bbc0f3a66a0e6u, 0xa773f87987a780b2u, 0x43d7be83b3db1449u},  // 42
    {0xc85c23c26ed7b6f0u, 0x14ef546c47929682u, 0x122876bfbf157de0u, 0xaff3c4247d820c74u},  // 43
    {0xc5d882d2ee48030cu, 0x7c07d28e981e3480u, 0x4f82ed4cf93655d2u, 0x365389b716de6ad4u},  // 44
    {0xc348846bbd363133u, 0x8ffe2bfe9dd1381au, 0x35b4e9c0c51b4c13u, 0xfe376bad1bf5caadu},  // 45
    {0xc0ac518c8b6ae710u, 0xba37a3eeb90cb15au, 0xebcb8bed4356fb50u, 0x7a48a6e97de9aa6eu},  // 46
    {0xbe0413f84f2a771cu, 0x614946a88cbf4da1u, 0xd75a5560243de8f2u, 0x283fefa0ea4a4847u},  // 47
    {0xbb4ff632a908f73eu, 0xc151839cb9d993b4u, 0xe0bfb8f20e7e44e6u, 0xe4aee845e35575c3u},  // 48
    {0xb890237d3bb3c284u, 0xb614a0539016bfa1u, 0x053730bbdf940fa8u, 0x95e185f8e58884d4u},  // 49
    {0xb5c4c7d4f7dae915u, 0xac786ccf4b1a498du, 0x3e73b6e5e74fe751u, 0x9d9c53ee6d6b90e9u},  // 50
    {0xb2ee0fef5c65cf9au, 0x0f92e3320e22d00eu, 0xbb6d12a7cc64fac6u, 0x7ffdd9c43e3d39acu},  // 51
    {0xb00c2937ab1efa8du, 0x94bc1c8659f97465u, 0xd883fc85426b9ef8u, 0x11c571cd28fd5447u},  // 52
    {0xad1f41cc1203ba85u, 0x1544eb37cc3ecdc5u, 0xe5787ff77747f84bu, 0xfc0cc70403ed0f4bu},  // 53
    {0xaa27887ac9652430u, 0xa2e3270b3a29b6b6u, 0x5e6b28d1addb6c9cu, 0x6c7f58f1c728029au},  // 54
    {0xa7252cbf270871ccu, 0xd992849f6c8189a6u, 0x751e48f5ead19babu, 0xe5292b1c50f900a0u},  // 55
    {0xa4185ebea6759bbeu, 0xeffe41aa88f1adf0u, 0x117510abf30b8bb2u, 0x060f1076b4e5b2c2u},  // 56
    {0xa1014f45e6a3a332u, 0xae0bc544a4b39712u, 0xb4f0360aad919914u, 0x69c3cb903b4e6fb6u},  // 57
    {0x9de02fc59d32b3b5u, 0x6e2495518d98a492u, 0x95f45185f7cf7724u, 0x8eb2b72f21d25859u},  // 58
    {0x9ab5324f7f64e7eau, 0xff350cc147fd8c21u, 0x1075e5340a89da05u, 0xe3677c99ea6f14c5u},  // 59
    {0x978089932107218eu, 0x30efe9e96c259bf6u, 0x45ad6fb564587d7eu, 0xd8ad3cfc71210b9bu},  // 60
    {0x944268dac97c05ecu, 0xc8838b6112927bb4u, 0xcb8e80387ffaf421u, 0x0a11a9c82768b8b8u},  // 61
    {0x90fb04083f1bcdebu, 0x81baa53950038c8eu, 0xec3c56a1d5f4f87cu, 0x65915b87ab571234u},  // 62
    {0x8daa8f91891c3350u, 0xb9be2b0cf4cee6c8u, 0x6f9bfd30db5c0ef1u, 0xd8a4f81ff52b393fu},  // 63
    {0x8a51407da8345c91u, 0xc2466d976871bd29u, 0xa2373a894f96c3b7u, 0xf2300240b760e6fbu},  // 64
    {0x86ef4c6146313c9eu, 0x2e348289549dd4acu, 0x5caaf0e515ecf1bfu, 0xa8de73688f37bf7cu},  // 65
    {0x8384e95b5caf6d1cu, 0x6762330e79ca4954u, 0x4c633af8008a345au, 0x1460c36159ad1918u},  // 66
    {0x80124e11d3301732u, 0x7982083c3ef58f8fu, 0xdc18c02113ca4fe4u, 0xf17d95aa7bbf828cu},  // 67
    {0x7c97b1ae14bf0944u, 0x5cbca9a80a7970eau, 0x20e010e2a5682c36u, 0x33f3982cea9bd115u},  // 68
    {0x79154bd99d609efdu, 0x877a3af7237399c9u, 0x3352f1d420a9e20eu, 0x3a665b544eb39334u},  // 69
    {0x758b54ba7f7ea47du, 0xbab92b99f4d4d7eeu, 0x8690f78b0717e356u, 0xae289bd2b54ca018u},  // 70
    {0x71fa04efe18bdd90u, 0x9f60366377f0c8aeu, 0x07cc497d66f108a0u, 0x059dca496318fd2au},  // 71
    {0x6e61958e7416566cu, 0xe42f9879347383ebu, 0x507814d1a949e9e8u, 0xeb8f5a9824eecee9u},  // 72
    {0x6ac2401ce0811c8au, 0x520e9e889a9cc773u, 0x1cd4f5e35169d0afu, 0xe43cb1e11fcbd2d8u},  // 73
    {0x671c3e90309e73a7u, 0x2e4c4192816557cau, 0x95581f83d22531ceu, 0x2cdbcc4d76c3a39cu},  // 74
    {0x636fcb482f640d0cu, 0xe77f57be8cb3d48fu, 0xd40728ef0957d095u, 0x3712f024bf237f11u},  // 75
    {0x5fbd210bc2f33583u, 0x529407722f12d5ecu, 0xd4f27b38cf3e4e53u, 0x741ec2c9e310f361u},  // 76
    {0x5c047b05402f5921u, 0xc45557ddc223b797u, 0x31395946c1390571u, 0x65eb2fb0d2330ad0u},  // 77
    {0x584614beb81da347u, 0x6c6b639428bf0e9du, 0x71f3aeed94838987u, 0x02333205e305297du},  // 78
    {0x54822a1e3f48e472u, 0x0fbfe471784886ceu, 0x91bb35ee4fd57e46u, 0x999862cdacf9c795u},  // 79
    {0x50b8f7622f654765u, 0x62b045a06d587c47u, 0x7c0ca3e7c65c3bf6u, 0x381aa6db28a797afu},  // 80
    {0x4ceab91d636fbb17u, 0xd3bbf3dc37b948bbu, 0xb10b55ab230fcc8au, 0x8023167e879309b4u},  // 81
    {0x4917ac336e854f1du, 0xd555eb8102629c7bu, 0xb0c7336c1b37b90cu, 0x09f607a8589e1341u},  // 82
    {0x45400dd4cdaf14cdu, 0x1ced03164c0cdc45u, 0xd2dea35690e71c27u, 0x0a9c7fae5b5485dcu},  // 83
    {0x41641b7b14df6808u, 0x961fbba242395a33u, 0xd11fd9aa7025c895u, 0xecfde8de3f6ab2e6u},  // 84
    {0x3d8412e5175dcf8eu, 0xe7f8a21d57f42beau, 0x2e879f13ea0940fau, 0x980328d718e55a39u},  // 85
    {0x39a032130bdeedbbu, 0x907401044aea435cu, 0xc621580cd4a71169u, 0xc12b060cd8626cd2u},  // 86
    {0x35b8b742ac863fe9u, 0x3712773c1858027au, 0xce11ecd4bd09a1feu, 0xde196f167d4d3c14u},  // 87
    {0x31cde0eb530fac06u, 0x95f9ff4646361f43u, 0xe12d0a5d7b5b32e2u, 0xba7b3fd665cfe5b2u},  // 88
    {0x2ddfedba115f1972u, 0x23f98e2751c4690cu, 0xa30c772bec238706u, 0xe0e175f1d859b9acu},  // 89
    {0x29ef1c8dc6b48bcfu, 0xa883276c1a9f5ce3u, 0x59b863477ea6847du, 0x0a1a4863d4ba20d3u},  // 90
    {0x25fbac7331c36c42u, 0x7b71f4afb5f470c6u, 0x4b70c0ad1e47a2f2u, 0x4267d3f0c504c64cu},  // 91
    {0x2205dca0ffebdf44u, 0x09c088bb2b2bc918u, 0xb1c5da8e08f111a5u, 0x1879fd38686f3c04u},  // 92
    {0x1e0dec73d9d5332du, 0x3165aa4fa6eb4390u, 0x0815724d387fc7a8u, 0x6bbca8ffc35d530au},  // 93
    {0x1a141b6a6da89d77u, 0x437812512ad9a7d5u, 0x07848c0645a4da62u, 0x4e9e23dd7d93429bu},  // 94
    {0x1618a921772ba2b4u, 0x5d9b243de417d811u, 0x7454201030278c9au, 0x3618c56def60407bu},  // 95
    {0x121bd54fc5f9a743u, 0xf2e4dac739f61b89u, 0xa6ea695da4dc2610u, 0x21ec84382a44cb36u},  // 96
    {0x0e1ddfc2421c44d5u, 0xa8984fdbe435cd50u, 0x3d80f25627e27c07u, 0x12c0f285376f2df0u},  // 97
    {0x0a1f0857ef421ae0u, 0x3b662de56cdf8724u, 0x7c9b5a4937964965u, 0x45050e7dc2164124u},  // 98
    {0x061f8efdeed3e64au, 0x552e1e53e4a1ca9du, 0x2a3b3e90513667e6u, 0xe9e49bde4c9a2419u},  // 99
    {0x021fb3ab8127be9eu, 0xaff8928c7c5e7e67u, 0xccf1124277cf52d4u, 0xe52b4156d98c941du},  // 100
};

// The Taylor coefficients 1/(2n+1)!, n = 1 .. 14, and 1/(2n)!, n = 1 .. 14
// (gen/sin_tables.cpp), as 256-bit fractions, error <= 2^-257.
constexpr u64 sin_coefficients[14][4] = {
    {0x2aaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaabu},  // 1/3!
    {0x0222222222222222u, 0x2222222222222222u, 0x2222222222222222u, 0x2222222222222222u},  // 1/5!
    {0x000d00d00d00d00du, 0x00d00d00d00d00d0u, 0x0d00d00d00d00d00u, 0xd00d00d00d00d00du},  // 1/7!
    {0x00002e3bc74aad8eu, 0x671f5583911ca002u, 0xe3bc74aad8e671f5u, 0x583911ca002e3bc7u},  // 1/9!
    {0x0000006b99159fd5u, 0x138e3f9d1f92e0dfu, 0x71c7880adcbc46dau, 0xaab1643c04a7fbe4u},  // 1/11!
    {0x00000000b092309du, 0x43684be51c198e91u, 0xd7b4269d9babdfa2u, 0x38e3994206980d1au},  // 1/13!
    {0x0000000000d73f9fu, 0x399dc0f88ec32b58u, 0x774657f48f5eaf63u, 0x83ed943c0c38ccddu},  // 1/15!
    {0x000000000000ca96u, 0x3b81856a53593028u, 0xcbbb8d7ff53ba468u, 0xd621d08b83cf4485u},  // 1/17!
    {0x0000000000000097u, 0xa4da340a0ab92650u, 0xf61dbdcb3a5abf5bu, 0xa0d03143c6bf7bb6u},  // 1/19!
    {0x0000000000000000u, 0x5c6e3bdb73d5c62fu, 0xbc51bf3b9b914861u, 0x21e81d5fdb4ad15cu},  // 1/21!
    {0x0000000000000000u, 0x002ec368262c7033u, 0xb2f70e09bafec4f3u, 0x09adfe08ca4c8b0au},  // 1/23!
    {0x0000000000000000u, 0x000013f3ccdd165fu, 0xa8d4e44a419776f1u, 0x0b893fff294c1301u},  // 1/25!
    {0x0000000000000000u, 0x0000000746ac70b7u, 0x33a8c82a6863c575u, 0x09dcd281d2798b55u},  // 1/27!
    {0x0000000000000000u, 0x00000000024b3f31u, 0x686b15af57c61ceeu, 0xcde2523accdebb21u},  // 1/29!
};
constexpr u64 cos_coefficients[14][4] = {
    {0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u},  // 1/2!
    {0x0aaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaaau, 0xaaaaaaaaaaaaaaabu},  // 1/4!
    {0x005b05b05b05b05bu, 0x05b05b05b05b05b0u, 0x5b05b05b05b05b05u, 0xb05b05b05b05b05bu},  // 1/6!
    {0x0001a01a01a01a01u, 0xa01a01a01a01a01au, 0x01a01a01a01a01a0u, 0x1a01a01a01a01a02u},  // 1/8!
    {0x0000049f93edde27u, 0xd71cbbc05b4fa999u, 0xe392d8777c170b65u, 0x559f4e943337d2c7u},  // 1/10!
    {0x00000008f76c77fcu, 0x6c4bdaa26d4c3d67u, 0xf425f600e7ba5b3cu, 0xe38ec85a55b8aa53u},  // 1/12!
    {0x000000000c9cba54u, 0x603e4e905d6f8a2eu, 0xfd1f2754668c46d4u, 0xbaebaf84b75400f0u},  // 1/14!
    {0x00000000000d73f9u, 0xf399dc0f88ec32b5u, 0x8774657f48f5eaf6u, 0x383ed943c0c38cceu},  // 1/16!
    {0x0000000000000b41u, 0x3c31dcbecbbdd802u, 0x4435161554bc33ccu, 0xef73a807c0362e79u},  // 1/18!
    {0x0000000000000007u, 0x950ae900808941eau, 0x72b4afe3c2eaeff7u, 0xc80a68dcfd232c96u},  // 1/20!
    {0x0000000000000000u, 0x04338e5b6dfe14a5u, 0x143242dfcce3b1d5u, 0xdea1d2ca2ce07de1u},  // 1/22!
    {0x0000000000000000u, 0x0001f2cf01972f57u, 0x7cca4b4067ca9d8au, 0x20673feb086ddb20u},  // 1/24!
    {0x0000000000000000u, 0x000000c4742fe352u, 0x72cd1c790285d358u, 0x0a4a33b132d1b1f6u},  // 1/26!
    {0x0000000000000000u, 0x0000000042862898u, 0xd42174dcf171470du, 0x52a350a9353b32b1u},  // 1/28!
};

// pi/2 * 2^255 rounded to nearest (gen/sin_tables.cpp; error <= 2^-256
// relative), most significant limb first.  Its top 128 bits are also pi/2 *
// 2^127 rounded to nearest.
constexpr u64 half_pi[4] = {
    0xc90fdaa22168c234u, 0xc4c6628b80dc1cd1u, 0x29024e088a67cc74u, 0x020bbea63b139b22u};

// The bits of 2/pi after the binary point (gen/sin_tables.cpp), exact, 64 to
// a word, after 128 zero bits: bit 64w + j (j = 0 the most significant of
// word w) is the (64w + j - 127)-th bit of 2/pi.  The zeros let the window
// of a reduction start before the binary point for the smallest reduced
// arguments.
constexpr u64 two_over_pi[264] = {
    0x0000000000000000u, 0x0000000000000000u, 0xa2f9836e4e441529u, 0xfc2757d1f534ddc0u,
    0xdb6295993c439041u, 0xfe5163abdebbc561u, 0xb7246e3a424dd2e0u, 0x06492eea09d1921cu,
    0xfe1deb1cb129a73eu, 0xe88235f52ebb4484u, 0xe99c7026b45f7e41u, 0x3991d639835339f4u,
    0x9c845f8bbdf9283bu, 0x1ff897ffde05980fu, 0xef2f118b5a0a6d1fu, 0x6d367ecf27cb09b7u,
    0x4f463f669e5fea2du, 0x7527bac7ebe5f17bu, 0x3d0739f78a5292eau, 0x6bfb5fb11f8d5d08u,
    0x56033046fc7b6babu, 0xf0cfbc209af4361du, 0xa9e391615ee61b08u, 0x6599855f14a06840u,
    0x8dffd8804d732731u, 0x06061556ca73a8c9u, 0x60e27bc08c6b47c4u, 0x19c367cddce8092au,
    0x8359c4768b961ca6u, 0xddaf44d15719053eu, 0xa5ff07053f7e33e8u, 0x32c2de4f98327dbbu,
    0xc33d26ef6b1e5ef8u, 0x9f3a1f35caf27f1du, 0x87f121907c7c246au, 0xfa6ed5772d30433bu,
    0x15c614b59d19c3c2u, 0xc4ad414d2c5d000cu, 0x467d862d71e39ac6u, 0x9b0062337cd2b497u,
    0xa7b4d55537f63ed7u, 0x1810a3fc764d2a9du, 0x64abd770f87c6357u, 0xb07ae715175649c0u,
    0xd9d63b3884a7cb23u, 0x24778ad623545ab9u, 0x1f001b0af1dfce19u, 0xff319f6a1e666157u,
    0x9947fbacd87f7eb7u, 0x652289e83260bfe6u, 0xcdc4ef09366cd43fu, 0x5dd7de16de3b5892u,
    0x9bde2822d2e88628u, 0x4d58e232cac616e3u, 0x08cb7de050c017a7u, 0x1df35be01834132eu,
    0x6212830148835b8eu, 0xf57fb0adf2e91e43u, 0x4a48d36710d8ddaau, 0x425faece616aa428u,
    0x0ab499d3f2a6067fu, 0x775c83c2a3883c61u, 0x78738a5a8cafbdd7u, 0x6f63a62dcbbff4efu,
    0x818d67c12645ca55u, 0x36d9cad2a8288d61u, 0xc277c9121426049bu, 0x4612c459c444c5c8u,
    0x91b24df31700ad43u, 0xd4e5492910d5fdfcu, 0xbe00cc941eeece70u, 0xf53e1380f1ecc3e7u,
    0xb328f8c79405933eu, 0x71c1b3092ef3450bu, 0x9c12887b20ab9fb5u, 0x2ec292472f327b6du,
    0x550c90a7721fe76bu, 0x96cb314a1679e279u, 0x4189dff49794e884u, 0xe6e29731996bed88u,
    0x365f5f0efdbbb49au, 0x486ca46742727132u, 0x5d8db8159f09e5bcu, 0x25318d3974f71c05u,
    0x30010c0d68084b58u, 0xee2c90aa4702e774u, 0x24d6bda67df77248u, 0x6eef169fa6948ef6u,
    0x91b45153d1f20acfu, 0x3398207e4bf56863u, 0xb25f3edd035d407fu, 0x8985295255c06437u,
    0x10d86d324832754cu, 0x5bd4714e6e5445c1u, 0x090b69f52ad56614u, 0x9d072750045ddb3bu,
    0xb4c576ea17f9877du, 0x6b49ba271d296996u, 0xacccc65414ad6ae2u, 0x9089d98850722cbeu,
    0xa4049407777030f3u, 0x27fc00a871ea49c2u, 0x663de06483dd9797u, 0x3fa3fd94438c860du,
    0xde41319d39928c70u, 0xdde7b7173bdf082bu, 0x3715a0805c93805au, 0x921110d8e80faf80u,
    0x6c4bffdb0f903876u, 0x185915a562bbcb61u, 0xb989c7bd401004f2u, 0xd2277549f6b6ebbbu,
    0x22dbaa140a2f2689u, 0x768364333b091a94u, 0x0eaa3a51c2a31daeu, 0xedaf12265c4dc26du,
    0x9c7a2d9756c0833fu, 0x03f6f0098c402b99u, 0x316d07b43915200cu, 0x5bc3d8c492f54badu,
    0xc6a5ca4ecd37a736u, 0xa9e69492ab6842ddu, 0xde6319ef8c76528bu, 0x6837dbfcaba1ae31u,
    0x15dfa1ae00dafb0cu, 0x664d64b705ed3065u, 0x29bf56573aff47b9u, 0xf96af3be75df9328u,
    0x3080abf68c6615cbu, 0x040622fa1de4d9a4u, 0xb33d8f1b5709cd36u, 0xe9424ea4be13b523u,
    0x331aaaf0a8654fa5u, 0xc1d20f3f0bcd785bu, 0x76f923048b7b7217u, 0x8953a6c6e26e6f00u,
    0xebef584a9bb7dac4u, 0xba66aacfcf761d02u, 0xd12df1b1c1998c77u, 0xadc3da4886a05df7u,
    0xf480c62ff0ac9aecu, 0xddbc5c3f6dded01fu, 0xc790b6db2a3a25a3u, 0x9aaf009353ad0457u,
    0xb6b42d297e804ba7u, 0x07da0eaa76a1597bu, 0x2a12162db7dcfde5u, 0xfafedb89fdbe896cu,
    0x76e4fca90670803eu, 0x156e85ff87fd073eu, 0x2833676186182aeau, 0xbd4dafe7b36e6d8fu,
    0x3967955bbf3148d7u, 0x8416df30432dc735u, 0x6125ce70c9b8cb30u, 0xfd6cbfa200a4e46cu,
    0x05a0dd5a476f21d2u, 0x1262845cb9496170u, 0xe0566b0152993755u, 0x50b7d51ec4f1335fu,
    0x6e13e4305da92e85u, 0xc3b21d3632a1a4b7u, 0x08d4b1ea21f716e4u, 0x698f77ff2780030cu,
    0x2d408da0cd4f99a5u, 0x20d3a2b30a5d2f42u, 0xf9b4cbda11d0be7du, 0xc1db9bbd17ab81a2u,
    0xca5c6a0817552e55u, 0x0027f0147f8607e1u, 0x640b148d4196debeu, 0x872afddab6256b34u,
    0x897bfef3059ebfb9u, 0x4f6a68a82a4a5ac4u, 0x4fbcf82d985ad795u, 0xc7f48d4d0da63a20u,
    0x5f57a4b13f149538u, 0x800120cc86dd71b6u, 0xdec9f560bf11654du, 0x6b0701acb08cd0c0u,
    0xb24855510efb1ec3u, 0x72953b06a33540c0u, 0x7bdc06cc45e0fa29u, 0x4ec8cad641f3e8deu,
    0x647cd8649b31bed9u, 0xc397a4d45877c5e3u, 0x6913daf03c3aba46u, 0x18465f7555f5bdd2u,
    0xc6926e5d2eaced44u, 0x0e423e1c87c461e9u, 0xfd29f3d6e7ca7c22u, 0x35916fc5e0088dd7u,
    0xffe26a6ec6fdb0c1u, 0x0893745d7cb2ad6bu, 0x9d6ecd7b723e6a11u, 0xc6a9cff7df7329bau,
    0xc9b55100b70db2e2u, 0x24ba74607de58ad8u, 0x742c150d0c188194u, 0x667e162901767a9fu,
    0xbefdfdef4556367eu, 0xd913d9ecb9ba8bfcu, 0x97c427a831c36ef1u, 0x36c59456a8d8b5a8u,
    0xb40ecccf2d891234u, 0x576f89562ce3ce99u, 0xb920d6aa5e6b9c2au, 0x3ecc5f114a0bfdfbu,
    0xf4e16d3b8e2c86e2u, 0x84d4e9a9b4fcd1eeu, 0xefc9352e61392f44u, 0x2138c8d91b0afc81u,
    0x6a4afbd81c2f84b4u, 0x538c994ecc2254dcu, 0x552ad6c6c096190bu, 0xb8701a649569605au,
    0x26ee523f0f117f11u, 0xb5f4f5cbfc2dbc34u, 0xeebc34cc5de8605eu, 0xdd9b8e67ef3392b8u,
    0x17c99b5861bc57e1u, 0xc68351103ed84871u, 0xdddd1c2da118af46u, 0x2c21d7f359987ad9u,
    0xc0549efa864ffc06u, 0x56ae79e536228922u, 0xad38dc9367aae855u, 0x3826829be7caa40du,
    0x51b133990ed7a948u, 0x0569f0b265a7887fu, 0x974c8836d1f9b392u, 0x214a827b21cf98dcu,
    0x9f405547dc3a74e1u, 0x42eb67df9dfe5fd4u, 0x5ea4677b7aacbaa2u, 0xf65523882b55ba41u,
    0x086e59862a218347u, 0x39e6e389d49ee540u, 0xfb49e956ffca0f1cu, 0x8a59c52bfa94c5c1u,
    0xd3cfc50fae5adb86u, 0xc5476243853b8621u, 0x94792c8761107b4cu, 0x2a1a2c8012bf4390u,
    0x2688893c78e4c4a8u, 0x7bdbe5c23ac4eaf4u, 0x268a67f7bf920d2bu, 0xa365b1933d0b7cbdu,
    0xdc51a463dd27dde1u, 0x6919949a9529a828u, 0xce68b4ed09209f44u, 0xca984e638270237cu,
    0x7e32b90f8ef5a7e7u, 0x561408f1212a9db5u, 0x4d7e6f5119a5abf9u, 0xb5d6df8261dd9602u,
    0x36169f3ac4a1a283u, 0x6ded727a8d39a9b8u, 0x825c326b5b2746edu, 0x34007700d255f4fcu,
    0x4d59018071e0e13fu, 0x89b295f364a8f1aeu, 0xa74b38fc4ceab2bbu, 0x47270babc3a734bau};

// The largest significand of a binary80 value in [1, 2) on which the direct
// path is correctly rounded: the value that rounding pi/2 to nearest gives.
constexpr u64 half_pi_significand = 0xc90fdaa22168c235u;

// The terms of each series: enough that the first omitted one stays below
// 2^-(W+2) (see the budget above).
template <class M>
struct series_terms;
template <>
struct series_terms<u128> {
  static constexpr int small_sin = 7, small_cos = 7, table_sin = 6, table_cos = 6;
  static constexpr int table_innermost = 2;  // the steps with the high x high product alone
};
static_assert(series_terms<u128>::small_sin <= 14 && series_terms<u128>::small_cos <= 14,
              "coefficients");
template <>
struct series_terms<u256> {
  static constexpr int small_sin = 14, small_cos = 14, table_sin = 12, table_cos = 12;
  static constexpr int table_innermost = 0;
};
static_assert(series_terms<u256>::small_sin <= 14 && series_terms<u256>::small_cos <= 14,
              "coefficients");

// The W-bit number whose limbs, most significant first, begin at limbs.
template <class M>
M from_top_limbs(const u64* limbs);
template <>
u128 from_top_limbs<u128>(const u64* limbs) {
  return (static_cast<u128>(limbs[0]) << 64) | limbs[1];
}
template <>
u256 from_top_limbs<u256>(const u64* limbs) {
  return u256{{limbs[3], limbs[2], limbs[1], limbs[0]}};
}

// The top W bits of a 256-bit table entry.
template <class M>
M entry(const u64 (&limbs)[4]) {
  return from_top_limbs<M>(limbs);
}

template <class M>
M small(u64 v) {
  M r{};
  std::memcpy(&r, &v, sizeof v);  // the low limb
  return r;
}

template <class M>
u64 low_limb(const M& v) {
  u64 r;
  std::memcpy(&r, &v, sizeof r);
  return r;
}

// The products t * p of a series' steps.  At W = 256 the exact high half.
// At W = 128 without the low x low partial product, which only carries into
// the high half (short by less than 2 units instead of 1), and in the
// innermost steps, whose error the later powers of t damp, the high x high
// one alone: short by less than high(t) + high(p) + 1 units, below 2^50.3
// units for t < 2^-13.76.
u256 series_product(const u256& t, const u256& p, bool) { return mul_high(t, p); }
u128 series_product(u128 t, u128 p, bool innermost) {
  const u128 top = static_cast<u128>(high(t)) * high(p);
  if (innermost) return top;
  const u128 lh = static_cast<u128>(low(t)) * high(p), hl = static_cast<u128>(high(t)) * low(p);
  return top + high(lh) + high(hl) + ((static_cast<u128>(low(lh)) + low(hl)) >> 64);
}

// c_0 - t * (c_1 - t * (c_2 - ...)), N terms, the Innermost steps with the
// shortest product.
template <class M, int N, int Innermost>
M alternating_series(const M& t, const u64 (*c)[4]) {
  M p = entry<M>(c[N - 1]);
  for (int n = N - 2; n >= 0; --n) p = entry<M>(c[n]) - series_product(t, p, n > N - 2 - Innermost);
  return p;
}

// x^2 * 2^W from rho = x * 2^(W+6).
template <class M>
M square(const M& rho) {
  return mul_high(rho, rho) >> 12;
}

// The pieces the table path shares between sine and cosine, for x in
// Q1.(W-1) with 2^-6 <= x and k = round(64 x) <= 100.
template <class M>
struct table_split {
  unsigned k;
  bool below;         // r < 0
  M sin_r;            // sin |r| * 2^(W+6)
  M one_minus_cos_r;  // (1 - cos r) * 2^W
};

template <class M>
table_split<M> split(const M& x) {
  using terms = series_terms<M>;
  constexpr int width = mantissa_traits<M>::width;
  const M half = mantissa_traits<M>::bit(width - 8);  // 2^-7, for round(64 x)
  unsigned k = static_cast<unsigned>(low_limb((x + half) >> (width - 7)));
  if (k > 100) k = 100;
  const M a = small<M>(k) << (width - 7);
  const bool below = x < a;
  const M rho = (below ? a - x : x - a) << 7;  // |r| * 2^(W+6), exact
  const M t = square(rho);
  const M p = alternating_series<M, terms::table_sin, terms::table_innermost>(t, sin_coefficients);
  const M q = alternating_series<M, terms::table_cos, terms::table_innermost>(t, cos_coefficients);
  const M r_t_p = mul_high(mul_high(rho, t), p);
  return {k, below, rho - r_t_p, mul_high(t, q)};
}

// The sum v (Q1.(W-1), v > 0, err 6 units) normalised.
template <class M>
approximation<M> normalised(const M& v, u64 err) {
  const int shift = leading_zeros(v);
  return {false, -shift, v << shift, small<M>(err) << shift};
}

// sin x for x = m * 2^(e - W + 1), m's leading bit set, 0 < x <= pi/2 + 2^-64.
template <class M>
approximation<M> sin_kernel(const M& m, int e) {
  using terms = series_terms<M>;
  constexpr int width = mantissa_traits<M>::width;
  if (e < -6) {  // x < 2^-6
    const int shift = -e - 7;
    const M rho = shift >= width ? M{} : m >> shift;  // x * 2^(W+6)
    const M t = square(rho);
    const M t_p = mul_high(t, alternating_series<M, terms::small_sin, 0>(t, sin_coefficients));
    const M v = m - mul_high(m, t_p);
    if (v < mantissa_traits<M>::bit(width - 1)) return {false, e - 1, v << 1, small<M>(10)};
    return {false, e, v, small<M>(5)};
  }
  const table_split<M> s = split(m >> -e);  // -6 <= e <= 0; exact for a binary80 x
  const M sin_a = entry<M>(sin_table[s.k - 1]), cos_a = entry<M>(cos_table[s.k - 1]);
  const M head = (sin_a >> 1) - (mul_high(sin_a, s.one_minus_cos_r) >> 1);
  const M cross = mul_high(cos_a, s.sin_r) >> 7;
  return normalised(s.below ? head - cross : head + cross, 6);
}

// cos x for x = m * 2^(e - W + 1), 0 < x <= pi/4 + 2^-60: for the reduced
// arguments of large |x|.  The same pieces and bounds as sin, but for the
// small path, 1 - cos x = x^2 * Q(x^2) with 7 terms at W = 128 (x^16/16! <
// 2^-140) and 14 at W = 256 (x^28/28! < 2^-266), < 2 u in all; the sum is at
// least cos(pi/4), so it shifts by at most one.
template <class M>
approximation<M> cos_kernel(const M& m, int e) {
  using terms = series_terms<M>;
  constexpr int width = mantissa_traits<M>::width;
  if (e < -6) {
    const int shift = -e - 7;
    const M rho = shift >= width ? M{} : m >> shift;
    const M t = square(rho);
    const M q = alternating_series<M, terms::small_cos, 0>(t, cos_coefficients);
    const M one_minus_cos = mul_high(t, q);
    return normalised(mantissa_traits<M>::bit(width - 1) - (one_minus_cos >> 1), 2);
  }
  const table_split<M> s = split(m >> -e);
  const M sin_a = entry<M>(sin_table[s.k - 1]), cos_a = entry<M>(cos_table[s.k - 1]);
  const M head = (cos_a >> 1) - (mul_high(cos_a, s.one_minus_cos_r) >> 1);
  const M cross = mul_high(sin_a, s.sin_r) >> 7;
  return normalised(s.below ? head + cross : head - cross, 6);
}

bool in_direct_range(const binary80& b) {
  return b.exponent < 0 || (b.exponent == 0 && b.significand <= half_pi_significand);
}

// |x| > pi/2: x * 2/pi = 4n + j + f, and sin x = +-sin(y) or +-cos(y) with
// y = f * pi/2 taken in [-pi/4, pi/4].  f comes from the 64L bits of 2/pi
// that matter for x's exponent: the earlier ones only add multiples of 4 to
// x * 2/pi, the later ones less than 2^(66 - 64L) to f.  No binary80 x > 1
// has |f| below 2^-76.19 (gen/sin_reduction_bound.cpp proves it from the
// continued fractions of 2^(e-63) * 2/pi for every exponent e), so f keeps
// 2^(142.2 - 64L) relative: 2^-113.8 with L = 4 at W = 128, 2^-305.8 with
// L = 7 at W = 256.  The top W bits of f, the product with pi/2 and the
// kernel's truncation of y to its fixed point add 2^-(W-2), 2^-(W-1) and
// 2^-(W-7): y and the result it gives (|y cot y| and |y tan y| are at most
// 1) are within 2^-113.6 (W = 128) and 2^-248.9 (W = 256) relative, below
// 2^15 and 2^8 units of the W-bit result, which reduced() adds to the
// kernel's error.
template <class M>
struct reduction {
  static constexpr int limbs = mantissa_traits<M>::width == 128 ? 4 : 7;
  static constexpr u64 err = mantissa_traits<M>::width == 128 ? u64{1} << 15 : u64{1} << 8;
};

template <class M>
approximation<M> reduced(const binary80& b) {
  constexpr int width = mantissa_traits<M>::width, limbs = reduction<M>::limbs;
  // The bit of 2/pi worth 2^(64 - exponent), in the padded table.
  const int first = b.exponent + 63;
  const int word = first / 64, offset = first % 64;
  u64 f[static_cast<std::size_t>(limbs)];  // least significant limb first
  u128 carry = 0;
  for (int i = limbs - 1; i >= 0; --i) {  // the window times the significand, modulo 2^(64L)
    const u64 tail = offset == 0 ? 0 : two_over_pi[word + i + 1] >> (64 - offset);
    const u64 window = (two_over_pi[word + i] << offset) | tail;
    carry += static_cast<u128>(window) * b.significand;
    f[limbs - 1 - i] = low(carry);
    carry >>= 64;
  }
  // x * 2/pi * 2^(64L - 2) modulo 2^(64L): the quadrant, then f.
  unsigned quadrant = static_cast<unsigned>(f[limbs - 1] >> 62);
  for (int i = limbs - 1; i > 0; --i) f[i] = (f[i] << 2) | (f[i - 1] >> 62);
  f[0] <<= 2;
  const bool y_negative = (f[limbs - 1] >> 63) != 0;
  if (y_negative) {  // f >= 1/2: y = -(1 - f) * pi/2
    u64 borrow = 0;
    for (int i = 0; i < limbs; ++i) {
      const u128 d = static_cast<u128>(0) - f[i] - borrow;
      f[i] = low(d);
      borrow = high(d) != 0;
    }
    ++quadrant;
  }
  const bool use_cos = (quadrant & 1) != 0;
  const bool negative =
      b.negative != (use_cos ? (quadrant & 2) != 0 : ((quadrant & 2) != 0) != y_negative);
  // The top W bits of f from its leading one; |f| >= 2^-76.19 puts that
  // within the first two limbs.
  int top = limbs - 1;
  while (f[top] == 0) --top;
  const int shift = __builtin_clzll(f[top]);
  u64 bits[static_cast<std::size_t>(width / 64)];  // most significant first
  for (int i = 0; i < width / 64; ++i) {
    const u64 here = top - i >= 0 ? f[top - i] : 0, below = top - i - 1 >= 0 ? f[top - i - 1] : 0;
    bits[i] = shift == 0 ? here : (here << shift) | (below >> (64 - shift));
  }
  M y = mul_high(from_top_limbs<M>(bits), entry<M>(half_pi));  // y * 2^(W - 1 + zeros)
  int exponent = -(64 * (limbs - 1 - top) + shift);
  if (y < mantissa_traits<M>::bit(width - 1)) {
    y = y << 1;
    --exponent;
  }
  approximation<M> a = use_cos ? cos_kernel(y, exponent) : sin_kernel(y, exponent);
  a.negative = negative;
  a.err = a.err + small<M>(reduction<M>::err);
  return a;
}

// sin x at W bits.
template <class M>
approximation<M> sin_of(const binary80& b) {
  if (!in_direct_range(b)) return reduced<M>(b);
  u64 top[4] = {b.significand, 0, 0, 0};
  approximation<M> a = sin_kernel(from_top_limbs<M>(top), b.exponent);
  a.negative = b.negative;
  return a;
}

}  // namespace

approximation<u128> sin_fast(const binary80& x) { return sin_of<u128>(x); }
approximation<u256> sin_accurate(const binary80& x) { return sin_of<u256>(x); }

long double sin(long double x) {
  // Classified from its bits: an x87 comparison first would make the
  // compiler store x again before the integer loads read it, and the load
  // then waits for that store.
  const binary80 b = decode(x);
  if (b.kind != encoding::finite) {
    switch (b.kind) {
      case encoding::zero:
        return x;  // +-0
      case encoding::infinity:
        return x - x;  // NaN
      case encoding::nan:
        return x + x;  // quietened
      default:
        return invalid_operand(x);
    }
  }
  long double out;
  if (round_nearest<long_double_format>(sin_of<u128>(b), &out)) return out;
  return round_accurate<long_double_format>(sin_of<u256>(b));
}

}  // namespace elementary

#ifndef NELTA_PLATFORM_ELEMENTARY
long double tools::sin(long double x) { return elementary::sin(x); }
#endif

}  // namespace math
}  // namespace nelta
