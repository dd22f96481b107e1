// SPDX-License-Identifier: MIT
// The logarithm kernel shared by ln x (log.cpp), ln(1 + x) (log1p.cpp) and
// x^y: ln x for x = m * 2^(e - 127) with m in [2^127, 2^128), in 128-bit fixed
// point for the fast path and in 256-bit fixed point for the accurate one.
//
// Method.  With t = m / 2^127 in [1, 2), two table reductions bring t to
// 1 + y with |y| < 2^-16.99:
//   stage 1: i = round((t - 1) * 256), r1 = R1 / 2^16 close to 1/t;
//            y1 = t * r1 - 1, |y1| <= 2^-9;
//   stage 2: j = round(y1 * 2^16), r2 = R2 / 2^33 close to 1/(1 + y1);
//            1 + y = (1 + y1) * r2.
// Then ln x = e' * ln 2 + L1[i] + L2[j] + ln(1 + y), with L1 = -ln r1 and
// L2 = -ln r2.  The bins of t above about sqrt 2 (i >= 107) fold a factor 2
// into L1 and take e' = e + 1, so that for x just below 1 (e = -1) both e'
// and L1 are zero and nothing cancels: |ln x| >= 0.34 whenever e' != 0.
// ln(1 + y) = y * P(y), P(y) = sum (-y)^k / (k + 1), a series in y, whose
// terms fall by 2^-17 each.
//
// The products t * R1 and (1 + y1) * R2 are exact when m has at most 64
// significant bits (the case of ln x of a long double: m * R1 * R2 has at
// most 115 bits), so y is then exact and so is every step up to the series.
// Near 1 (e' = 0, i in {0, 256}, j = 0: both entries are zero) the result is
// y * P(y) with y exact and normalised, so the error is relative there, as
// it must be for ln x when x is close to 1.  Elsewhere |ln x| >= 2^-17.01
// (|t - 1| >= 2^-9 when L1 != 0, |y1| >= 2^-17 when L2 != 0), and an absolute
// error far below that is a small relative one.
//
// Fast path (128-bit), error budget in units of 2^-126 (u):
//   P: degree 6, truncation <= |y|^7 / 8 / (1 - |y|) <= 2^-121.9.  Horner
//      on |y| in mixed widths (log1p_ratio): acc_6..acc_3 in 64 bits at
//      2^-64, each step floored and its coefficient truncated, so acc_3 is
//      within 2.0001 * 2^-64, which reaches P times |y|^3: 2^-113.99; the
//      wider steps below (products short by up to 3 units of 2^-144 before
//      their shifts) add < 2^-126.  An error of y itself (< 2^-126 when
//      m has more than 64 bits) moves P by < 2^-127.
//      So |P - ln(1 + y)/y| < 2^-113.8 relative.
//   near 1: |y| P normalised, one floored product: err < 2^-113.8 * 2^128 +
//      2^2 < 2^15 units of the 128-bit result.
//   T = L1 + L2 + y P at 2^-126: L1, L2 rounded (0.5 u each), y P floored
//      with the low product dropped (3 u) and off by P's error (< 0.1 u, as
//      |y| < 2^-17), y's own error (1 u), and for a truncated m (log1p of a
//      huge x) ln of its relative error 2^-127 (0.5 u): |T - exact| < 6 u.
//   S = e' ln 2 + T at 2^-113 (|S| < 2^14): ln 2 truncated at 2^-128 (0.26
//      of 2^-128, times |e'| <= 2^14.01), the product floored, T floored at
//      2^-113: < 2.2 units of 2^-113, so 3.
// Accurate path (256-bit), the same in units of 2^-254:
//   P: degree 14, truncation <= |y|^15 / 16 / (1 - |y|) <= 2^-258.9, Horner
//      < 2.0001 u, y's error < 0.5 u: < 2^-252.6 relative.
//   near 1: err < 2^-252.6 * 2^256 + 2^3 < 2^5 units of the 256-bit result.
//   T: < 4 u.  S at 2^-241: ln 2 rounded at 2^-256 (times 2^14.01: 2^-243),
//      product and T floored: < 2.3 units of 2^-241, so 3.
// So the accurate path is within about 2^-237 relative of ln x for every x.
// Hard cases of ln x need about 2^-(64 + 64 + a few tens) to decide; the
// accurate path leaves a margin of about 2^-90 beyond even a pessimistic
// 2^-150 for cases nobody has found.
//
// Tables: printed by gen/log_tables.cpp (MPFR at 1024 bits), which also
// checks the bounds |y1| <= 2^-9 and |y| <= 2^-16.9972 used above.
#ifndef NELTA_MATH_ELEMENTARY_LOG_KERNEL_HPP
#define NELTA_MATH_ELEMENTARY_LOG_KERNEL_HPP

#include "fixed_point.hpp"

namespace nelta {
namespace math {
namespace elementary {

// R, and the entry -ln(R / 2^k) (minus ln 2 where folded) rounded to nearest
// at 2^-126, as a two's complement 128-bit integer split into words.
struct log_table_entry {
  u64 r;
  u64 high;
  u64 low;
};

// Reduction bounds: |y1| <= 2^-9.000000, |y| <= 2^-16.997182.

// Stage 1, bin i of t in [1, 2): R1 = round(2^16 / (1 + i/256)), and
// -ln(R1 / 2^16), minus ln 2 from i = 107 on, rounded at 2^-126.
inline constexpr log_table_entry log_stage1[257] = {
    {0x10000, 0x0000000000000000, 0x0000000000000000},  // 0
    {0x0ff01, 0x003fdfd545623780, 0x93fb8157f145418b},  // 1
    {0x0fe04, 0x007f7ea9ac499e23, 0xc632fa639cbf8fa4},  // 2
    {0x0fd09, 0x00bedb7afc6373b0, 0x80e91941c71b6eed},  // 3
    {0x0fc10, 0x00fdf54589e01ec9, 0x27b17e4e134e0cd9},  // 4
    {0x0fb19, 0x013ccb043c0b74d3, 0x2bc8809cbec8201f},  // 5
    {0x0fa23, 0x017b9d307e6391ca, 0x41d8ef3e09349387},  // 6
    {0x0f930, 0x01b9e8027e1918d9, 0x12c2c0c11a3641ff},  // 7
    {0x0f83e, 0x01f82db0e7a33006, 0x24e52691d1eaca18},  // 8
    {0x0f74e, 0x02362bb1269bb055, 0xef57f6160a54a2a8},  // 9
    {0x0f660, 0x0273e0f741d7ac4a, 0x7590b95ddfabcfc1},  // 10
    {0x0f574, 0x02b14c75f91e9a91, 0x92a73fbe3f9c7549},  // 11
    {0x0f48a, 0x02ee6d1ecd639d56, 0x476414f3a107fd49},  // 12
    {0x0f3a1, 0x032b8521da199d52, 0x034b294989303a9e},  // 13
    {0x0f2ba, 0x036850ae242037bc, 0x96fb8160165cee7a},  // 14
    {0x0f1d5, 0x03a4ceb162c487e4, 0x7d12ee7e28b6916f},  // 15
    {0x0f0f1, 0x03e14218024c54ca, 0xda43e8d887443c0f},  // 16
    {0x0f00f, 0x041d664d66393c4c, 0x06e7eef388314f83},  // 17
    {0x0ef2f, 0x04593a3babd7379f, 0x9eba52a7da0e69fe},  // 18
    {0x0ee50, 0x0495018bc2a505bf, 0x942fcf1591524ae2},  // 19
    {0x0ed73, 0x04d076e586f67424, 0xabb632e9689a65c9},  // 20
    {0x0ec98, 0x050b992fb099b9dc, 0x6f6d8a62a3218f00},  // 21
    {0x0ebbe, 0x0546accfc4f80f19, 0x5a13151e15338b54},  // 22
    {0x0eae5, 0x0581b16a53a15292, 0x0756653224c0f589},  // 23
    {0x0ea0f, 0x05bc1aa2bea2d178, 0xceeb54ac597bf8c6},  // 24
    {0x0e939, 0x05f6b95b64c8d4de, 0x42f0f89d06dac313},  // 25
    {0x0e866, 0x0630ba759088c73f, 0xf0c6b1eb2c616e76},  // 26
    {0x0e793, 0x066af0518fed0dd1, 0xc6be5f8bb47d8276},  // 27
    {0x0e6c3, 0x06a4864e96275818, 0x532405aa97f86728},  // 28
    {0x0e5f3, 0x06de504af3618a82, 0xbfd3615f01e71848},  // 29
    {0x0e526, 0x07177823dd83cec9, 0x5b87fe0715838902},  // 30
    {0x0e459, 0x0750d3359cc2f793, 0xd9a7a6456c087419},  // 31
    {0x0e38e, 0x0789d1db8cbcb9cf, 0xd00755510830b88b},  // 32
    {0x0e2c5, 0x07c272f00953c848, 0xfd2aeef0cd9a5ce2},  // 33
    {0x0e1fc, 0x07fb464c8002b1dd, 0x622ffd5e4a9313ce},  // 34
    {0x0e136, 0x0833720969dd35e2, 0xac11cab3c99861be},  // 35
    {0x0e070, 0x086bcf3e6a472d08, 0xa11e1278e9e07a45},  // 36
    {0x0dfac, 0x08a3cbc234435643, 0x810416852c30419a},  // 37
    {0x0dee9, 0x08dbafea9d305198, 0x36cff02104b08cb3},  // 38
    {0x0de28, 0x0913318c857565ba, 0x28f8340136fdc498},  // 39
    {0x0dd68, 0x094a997c11fa9150, 0xada8e32872f55664},  // 40
    {0x0dca9, 0x0981e74c7264097d, 0xb0c72aee5fb031ce},  // 41
    {0x0dbeb, 0x09b91a9015a03c00, 0x2d6c75497a747222},  // 42
    {0x0db2f, 0x09efe81876be34eb, 0xb49799e70adb194c},  // 43
    {0x0da74, 0x0a2699b665de8f35, 0x3f420dd19531284d},  // 44
    {0x0d9ba, 0x0a5d2ef9d0237347, 0x8d26c670696b699e},  // 45
    {0x0d902, 0x0a935bf1d4fc1ad3, 0xf79a92c39683710e},  // 46
    {0x0d84a, 0x0ac9b6ecd18cc46d, 0x56ab11235f6e454e},  // 47
    {0x0d794, 0x0affa83855c9ea39, 0x8f565a5c191b10b3},  // 48
    {0x0d6df, 0x0b357ae13c8ac91c, 0x6edabf5fcb84f14f},  // 49
    {0x0d62c, 0x0b6ae1f3983109cf, 0x818d9389e46143d1},  // 50
    {0x0d579, 0x0ba075baa076f25e, 0x71801f16b83238a2},  // 51
    {0x0d4c7, 0x0bd5e981131e88ad, 0x38d47bedf7b6b2fd},  // 52
    {0x0d417, 0x0c0aef90a37d15b5, 0x24da8272e4525d2d},  // 53
    {0x0d368, 0x0c3fd43290848849, 0x6559e6143aeddf96},  // 54
    {0x0d2ba, 0x0c7496ef44432055, 0x7fa4b47b8688f963},  // 55
    {0x0d20d, 0x0ca9374e7af35a4f, 0xf5f000f1ffc09a95},  // 56
    {0x0d161, 0x0cddb4d7442be30e, 0xa0c6e9b66e086214},  // 57
    {0x0d0b7, 0x0d11c08ff8272f75, 0xc4ec6814c9561096},  // 58
    {0x0d00d, 0x0d45f6be4417ac61, 0x73ddc3c92b6a6aed},  // 59
    {0x0cf64, 0x0d7a08a74a7ffd38, 0x68ca1d546e049897},  // 60
    {0x0cebd, 0x0dada68f47e4f237, 0x083fb9cdd3351675},  // 61
    {0x0ce17, 0x0de11eba212ee71f, 0xededebb7b0eec739},  // 62
    {0x0cd71, 0x0e14c06ac7388077, 0xd03e637a46026c19},  // 63
    {0x0cccd, 0x0e47ebe3cf4d1080, 0xbda6ba20f754f347},  // 64
    {0x0cc29, 0x0e7b406710051285, 0x35c61e1cc7c6c522},  // 65
    {0x0cb87, 0x0eae1d35a91648d6, 0x79375389339631f2},  // 66
    {0x0cae6, 0x0ee0d1d0572ebe87, 0xb8e57e66d4e28fc9},  // 67
    {0x0ca46, 0x0f135db720c16e7d, 0xcc96655486a26b02},  // 68
    {0x0c9a6, 0x0f4611a9574db052, 0x25f4fba4d727bdef},  // 69
    {0x0c908, 0x0f784ae5ef4c9b05, 0x0c743a1ac1b2c277},  // 70
    {0x0c86a, 0x0faaabab31522028, 0x715b7a88aaf6990a},  // 71
    {0x0c7ce, 0x0fdc9036af3f1547, 0xfff89b71208b8731},  // 72
    {0x0c733, 0x100e4985b6bf395c, 0x55218c15198ad434},  // 73
    {0x0c698, 0x10402994b4f040dc, 0x37d1360b51c79b3e},  // 74
    {0x0c5fe, 0x1071dddfd8559167, 0xbaeac68f2ea5993d},  // 75
    {0x0c566, 0x10a312e27618e2e5, 0xf4114112abd3f907},  // 76
    {0x0c4ce, 0x10d46dd79ac3cb20, 0xd0e5903fd08d96f0},  // 77
    {0x0c437, 0x11059b79b02b5566, 0x34596d7b18bc61a8},  // 78
    {0x0c3a1, 0x11369b4296dcd10b, 0xd8737135bd5f282e},  // 79
    {0x0c30c, 0x11676cabada60e58, 0xf22d2ac98f6c13c3},  // 80
    {0x0c278, 0x11980f2dd42b6f67, 0x79f16f3defcb825e},  // 81
    {0x0c1e5, 0x11c882416d8e7a0e, 0x78cd073f9fdf50a6},  // 82
    {0x0c152, 0x11f91a1e4e1f7411, 0x344f537d0b227a07},  // 83
    {0x0c0c1, 0x12292cfbd2eb64e1, 0x52b4b8aae692648d},  // 84
    {0x0c030, 0x12596410df9639f0, 0x5de90e4df7845287},  // 85
    {0x0bfa0, 0x12896a13e086a3b4, 0x09f85a5498c2960a},  // 86
    {0x0bf11, 0x12b93e7aba3344d9, 0xedf21b132fbd4add},  // 87
    {0x0be83, 0x12e8e0bae125309c, 0x021e70da5d6a2bce},  // 88
    {0x0bdf6, 0x131850495d0601eb, 0x7dd5bd2326a54268},  // 89
    {0x0bd69, 0x1347e31a98b9d4d9, 0xbcbcde742554de60},  // 90
    {0x0bcdd, 0x137742a2c6147cc8, 0x06f13d54e475c210},  // 91
    {0x0bc52, 0x13a66e55724decfa, 0x05d164540b08642a},  // 92
    {0x0bbc8, 0x13d565a5c5bf1065, 0x0bf76bdde96cce68},  // 93
    {0x0bb3f, 0x14042806873863b0, 0x40be6ee04e4af4a7},  // 94
    {0x0bab6, 0x14330caa0bb495cc, 0x7348759f5f97249b},  // 95
    {0x0ba2f, 0x146163c228debd47, 0xb896e12567c0b114},  // 96
    {0x0b9a8, 0x148fdc804dd1cac4, 0x83712b8e3a9bd949},  // 97
    {0x0b921, 0x14be77157bc921e9, 0xac3914a332209988},  // 98
    {0x0b89c, 0x14ec8232637468ee, 0x6610152417d5384d},  // 99
    {0x0b817, 0x151aae872dfa2d09, 0xce92b63500471173},  // 100
    {0x0b793, 0x1548a303add282cf, 0xcc7658f4499e9418},  // 101
    {0x0b710, 0x15765f1749da6b34, 0x9b07c9f54b6a0b6f},  // 102
    {0x0b68d, 0x15a43bf0f7230207, 0x40a7a64150515b0e},  // 103
    {0x0b60b, 0x15d1dfbf6111cd83, 0x6429a651fd83db4b},  // 104
    {0x0b58a, 0x15ff49f0aca85521, 0xe64944b908a67977},  // 105
    {0x0b50a, 0x162c79f2ba699520, 0x3f60bcb5d3a8670d},  // 106
    {0x0b48a, 0xe9fd43f512b694ca, 0x64127f8b191cb848},  // 107
    {0x0b40b, 0xea2a5920aac2d156, 0xcb341ffd319efecc},  // 108
    {0x0b38d, 0xea5732e4412a7f1e, 0x2f6be14df02bd219},  // 109
    {0x0b30f, 0xea842c2c410688c5, 0x31f342537cfc8298},  // 110
    {0x0b292, 0xeab0e9649396de96, 0x9309a5b5c46e9b6f},  // 111
    {0x0b216, 0xeadd69f8cbdc2951, 0xf024672d1fc7208e},  // 112
    {0x0b19b, 0xeb09ad544aff0ec7, 0x6c5ea034e1d937c1},  // 113
    {0x0b120, 0xeb360f61ead3c3bb, 0xce1c05bbf1d569de},  // 114
    {0x0b0a6, 0xeb62338c4da45d3e, 0x1d9ad44a372d64c6},  // 115
    {0x0b02c, 0xeb8e763d8e5be4fb, 0x16826023fa667246},  // 116
    {0x0afb3, 0xebba7a5fad8cd771, 0x10af66ae7b6b2d3a},  // 117
    {0x0af3b, 0xebe63f5c2b4fb8b5, 0x97f6c4307fc738b4},  // 118
    {0x0aec3, 0xec12225c42a2e294, 0x58368666bc46b9d0},  // 119
    {0x0ae4c, 0xec3dc588d14e7d6a, 0xb4f0944287ed1423},  // 120
    {0x0add6, 0xec69284a64f52c0b, 0x060a6d98019195d5},  // 121
    {0x0ad60, 0xec94a88943eee968, 0x7a563ddc0e16db6f},  // 122
    {0x0aceb, 0xecbfe7ad51767f20, 0xcb46794406542980},  // 123
    {0x0ac77, 0xeceae51e39c516b3, 0x826b5d9ad4dbd342},  // 124
    {0x0ac03, 0xed15ff8325c797d9, 0xf082efd0096a4752},  // 125
    {0x0ab8f, 0xed4137032f9d3164, 0xadb2fff2a0d350b4},  // 126
    {0x0ab1d, 0xed6bcc44ec5da2f4, 0xd3e7d493670eb7e2},  // 127
    {0x0aaab, 0xed967deed3246add, 0x1a69de782e6efd5d},  // 128
    {0x0aa39, 0xedc14c26e3bbd76d, 0x942b9ffe9d148af9},  // 129
    {0x0a9c8, 0xedebd692f7672d8a, 0x60192fb28eee83f2},  // 130
    {0x0a958, 0xee161c98776e0bab, 0x8a4783ecdc14f37a},  // 131
    {0x0a8e8, 0xee407e9caa146c42, 0x56280861711b061c},  // 132
    {0x0a879, 0xee6a9b8464d625af, 0x0d91e3c55d4a3ece},  // 133
    {0x0a80b, 0xee9472b46565035d, 0x85a788d33ea934b5},  // 134
    {0x0a79c, 0xeebec710daca8571, 0x1ebe96b944797fdd},  // 135
    {0x0a72f, 0xeee8737dd8238421, 0xf71f69ae37d28f2e},  // 136
    {0x0a6c2, 0xef123b1f4987ff52, 0x05ed78c74889f75c},  // 137
    {0x0a656, 0xef3bbb98a2bf1bf1, 0x22d209f49f085bbc},  // 138
    {0x0a5ea, 0xef65570d1951abd6, 0xa2f88de5ba47437a},  // 139
    {0x0a57f, 0xef8eaa9fb9399b90, 0x79a64cec7835371c},  // 140
    {0x0a514, 0xefb818f3217e4841, 0xd9037ad31d99e062},  // 141
    {0x0a4aa, 0xefe13ea9dc0b6e79, 0xdc12da47b5a981b2},  // 142
    {0x0a440, 0xf00a7ee60cfc19d2, 0x39a542e71f013396},  // 143
    {0x0a3d7, 0xf03375c9a6464342, 0x88b4976254df06cc},  // 144
    {0x0a36e, 0xf05c86f6687f72be, 0x5b8a95224acadb10},  // 145
    {0x0a306, 0xf0854e0d9c32112f, 0xd1d1c2fffd53193e},  // 146
    {0x0a29f, 0xf0adca70808fa525, 0xcada1108d52298f0},  // 147
    {0x0a238, 0xf0d6608010f7f5d6, 0xeca0deed9b1a01e8},  // 148
    {0x0a1d1, 0xf0ff105cf25dc655, 0x638ddddb7c86be5e},  // 149
    {0x0a16b, 0xf12774a798b3e07f, 0xd90602f02e06ea99},  // 150
    {0x0a106, 0xf14f8cc04131f260, 0x9f4a622a0edacd48},  // 151
    {0x0a0a1, 0xf177be06d898bddc, 0xcb001d1aa40f224f},  // 152
    {0x0a03c, 0xf1a0089b1303d6e4, 0xb5d7150fbb840068},  // 153
    {0x09fd8, 0xf1c8061c881847b3, 0x206bbe049f6b9aab},  // 154
    {0x09f74, 0xf1f01caa86c52f54, 0xe780541c17640157},  // 155
    {0x09f11, 0xf217e563ef35af14, 0x68871072f659ce2a},  // 156
    {0x09eaf, 0xf23f5fa7a74b363f, 0x5b88ca542bdd8660},  // 157
    {0x09e4d, 0xf266f2545add5e9d, 0x2efe3732e61dd518},  // 158
    {0x09deb, 0xf28e9d884c7935cb, 0x035570e9a9b66b56},  // 159
    {0x09d8a, 0xf2b5f961bc930df3, 0x14c56ed493713bb4},  // 160
    {0x09d29, 0xf2dd6d7e8e249d98, 0x36963304b0890ebd},  // 161
    {0x09cc9, 0xf304917c7ced4dcd, 0xa24e9b0632f2b80d},  // 162
    {0x09c69, 0xf32bcd790ad603d1, 0xed576e00a93ff687},  // 163
    {0x09c0a, 0xf352b89189c73f00, 0x92ffde3598d15c9b},  // 164
    {0x09bab, 0xf379bb63031bb329, 0x2ee4f22fdf7ea1d5},  // 165
    {0x09b4c, 0xf3a0d60a7408c1d6, 0x7ef1c2306920d706},  // 166
    {0x09aee, 0xf3c79ee4692bbe7d, 0xf371c2db013a8ad9},  // 167
    {0x09a91, 0xf3ee154d57f61f0d, 0x7106e9c22b8d8447},  // 168
    {0x09a34, 0xf414a2e1abc4974c, 0x7327db3e65727806},  // 169
    {0x099d7, 0xf43b47bd5f7e46a0, 0x8a6934589816f804},  // 170
    {0x0997b, 0xf461993c58e97993, 0xd3d808a0aaf2c4d2},  // 171
    {0x0991f, 0xf48801ba463ca24d, 0x7761c1f755559ee5},  // 172
    {0x098c4, 0xf4ae1612a8a83c51, 0x1f9c879054d8ecd8},  // 173
    {0x09869, 0xf4d44120be46e1f8, 0xee315cee526e611d},  // 174
    {0x0980e, 0xf4fa82ffad9e46c6, 0xf7988980ab5e2ed8},  // 175
    {0x097b4, 0xf5206fca57e12757, 0x941bdeda47861c61},  // 176
    {0x0975a, 0xf546731b925e1b34, 0xee0ba25e6a7b1eff},  // 177
    {0x09701, 0xf56c208db21dba1d, 0x5d761d30c63f1903},  // 178
    {0x096a8, 0xf591e43b4b271f65, 0x264486e789e877a4},  // 179
    {0x09650, 0xf5b7513e68254f3b, 0x801af3d868ace107},  // 180
    {0x095f8, 0xf5dcd4311eee1138, 0x54a847b353ed5edd},  // 181
    {0x095a0, 0xf6026d2d356b9a90, 0x65329c022935de1b},  // 182
    {0x09549, 0xf627ae8c551acb58, 0x70bec4e76cc087e8},  // 183
    {0x094f2, 0xf64d05a7f557f4e9, 0x8143bf9c117579bc},  // 184
    {0x0949c, 0xf6720459741a3529, 0x511364a57c01452e},  // 185
    {0x09446, 0xf6971879d461558a, 0x7d08a115c16b0d42},  // 186
    {0x093f0, 0xf6bc4221fa4a2d05, 0xc817a491f77a1909},  // 187
    {0x0939b, 0xf6e1126af110f310, 0x33de7573585e0ced},  // 188
    {0x09346, 0xf705f7ed1599d8c2, 0x131aada8d6134b9b},  // 189
    {0x092f1, 0xf72af2c0ee94eb1b, 0x02cf886fefbea893},  // 190
    {0x0929d, 0xf74f933edb054797, 0xb5f6afea95385b9c},  // 191
    {0x09249, 0xf77448beee0dc266, 0x3b9fb45a4f19f241},  // 192
    {0x091f6, 0xf798a319206b3796, 0x4ea39a930f42ceda},  // 193
    {0x091a3, 0xf7bd122539a779ac, 0x728a022b11e7fdf8},  // 194
    {0x09150, 0xf7e195fad729f95a, 0x18fae63e5c020d9b},  // 195
    {0x090fe, 0xf805bdb19012a468, 0x4ab9e2156b50632a},  // 196
    {0x090ac, 0xf829f9e0a020885b, 0xbbaf1c4cd5d8d4e4},  // 197
    {0x0905a, 0xf84e4a9f425db952, 0x9bb17c3f29638d45},  // 198
    {0x09009, 0xf8723e4473ee012f, 0x634687fdc7bbff27},  // 199
    {0x08fb8, 0xf896462720ee57c1, 0x536ae3e558707488},  // 200
    {0x08f68, 0xf8b9f01e056320eb, 0x957bbfb5d3bec395},  // 201
    {0x08f17, 0xf8de207fa821c452, 0x484941dca0533d83},  // 202
    {0x08ec8, 0xf9017fe263557757, 0x45a21d1323b6a7a6},  // 203
    {0x08e78, 0xf92565dc99293a28, 0x031076a69fa3f1b4},  // 204
    {0x08e29, 0xf948ecc46a2c7d06, 0x64095e41ef256fa6},  // 205
    {0x08dda, 0xf96c876fde42f634, 0xfce90577370c16d3},  // 206
    {0x08d8c, 0xf98fc234ae08adc2, 0x625285537dff0e78},  // 207
    {0x08d3e, 0xf9b31068ae2d9cb4, 0x78f956ec7ff1890b},  // 208
    {0x08cf0, 0xf9d672215ba8f5d1, 0x296e6f9d7a43436c},  // 209
    {0x08ca3, 0xf9f972f43ff37c4e, 0xafa032037bcc3362},  // 210
    {0x08c56, 0xfa1c86f6898fbc77, 0xc1bcd690e1f0ce45},  // 211
    {0x08c09, 0xfa3fae3d4be1c5c6, 0xcaaec64c58b7ca43},  // 212
    {0x08bbc, 0xfa62e8ddbd1b65b8, 0xf3f79878848e7477},  // 213
    {0x08b70, 0xfa85c16c9e9b8e40, 0xc7dca3bc07c9e549},  // 214
    {0x08b24, 0xfaa8acfecf4128a7, 0x6a722689ef609c2e},  // 215
    {0x08ad9, 0xfacb35a8b82854e4, 0x160c2487b720f373},  // 216
    {0x08a8e, 0xfaedd0ff0d58939f, 0xe6c085280f04d40e},  // 217
    {0x08a43, 0xfb107f160b9ce6f3, 0x4699f4db7abc93d7},  // 218
    {0x089f8, 0xfb33400210b839f5, 0xf56c2d89d5d4d495},  // 219
    {0x089ae, 0xfb559cd6f542190f, 0x96994e79cc741505},  // 220
    {0x08964, 0xfb780c28f05cdf15, 0x2993d03647537482},  // 221
    {0x0891b, 0xfb9a168bb3e724c7, 0xf7e4c4871f59763d},  // 222
    {0x088d2, 0xfbbc331328ee62b5, 0xe6b116810a33f350},  // 223
    {0x08889, 0xfbde61d2b0f17013, 0x35b6e7c7661dd631},  // 224
    {0x08840, 0xfc00a2ddcc8d9f99, 0x17b3a7558eee6ff6},  // 225
    {0x087f8, 0xfc227dc81b48def5, 0xfeda5096d67408e9},  // 226
    {0x087af, 0xfc44e36488bf6227, 0x7f92e29aac8b73b7},  // 227
    {0x08768, 0xfc66698650c9a159, 0xd1992bf2a337377e},  // 228
    {0x08720, 0xfc887a8077617d18, 0x691417daf0f7d741},  // 229
    {0x086d9, 0xfcaa2425e0aa607d, 0x0cade140940d4bdb},  // 230
    {0x08692, 0xfccbdf8953a4b0e9, 0x29c34ec8154a74b4},  // 231
    {0x0864c, 0xfced32bd8489894e, 0xbbbbf12c7e5c6fe5},  // 232
    {0x08605, 0xfd0f1194bfc62a9f, 0xe4bfd58f1a4a35fe},  // 233
    {0x085bf, 0xfd3087e1aae5167b, 0x932e892b443b3c57},  // 234
    {0x08579, 0xfd520fb69af35310, 0xdd71f34f7ecf62a4},  // 235
    {0x08534, 0xfd732e257a6382cf, 0xc40d24fa5fe0eb07},  // 236
    {0x084ef, 0xfd945dc0ae0b123e, 0xc0bf678e5eb857f9},  // 237
    {0x084aa, 0xfdb59e9a0e6ef82c, 0x13fbce40ac5a5d79},  // 238
    {0x08465, 0xfdd6f0c38ff3d5ec, 0xeba541da9580a570},  // 239
    {0x08421, 0xfdf7d84ec3377773, 0x526dd69abb110e71},  // 240
    {0x083dd, 0xfe18d0cd7ed83ae9, 0x72199b4c8f9c16fc},  // 241
    {0x08399, 0xfe39da514305d1f5, 0x97abf44de3fbee53},  // 242
    {0x08356, 0xfe5a782b807436a6, 0x2076766da5fd4cdb},  // 243
    {0x08312, 0xfe7ba3ad8a3b60e7, 0xce6737ffc51fc83b},  // 244
    {0x082cf, 0xfe9c6328930a71e5, 0x9b093a7f349550fd},  // 245
    {0x0828d, 0xfebcb5edae3fb16b, 0x0a5c2ce26b23039e},  // 246
    {0x0824a, 0xfedd96ce0cf1a228, 0x806488a8b1bd5d9e},  // 247
    {0x08208, 0xfefe0a9a78ca7be0, 0xb641b452cec17799},  // 248
    {0x081c6, 0xff1e8ee3df418950, 0xb309aa2d9ef8f4f1},  // 249
    {0x08185, 0xff3ea53afcab5c01, 0x79b12a56a9d69732},  // 250
    {0x08143, 0xff5f4a7037ca8924, 0x095d7974093799a5},  // 251
    {0x08102, 0xff7f815453c10c76, 0xe4447e692dc41097},  // 252
    {0x080c1, 0xff9fc877b0cf7311, 0xaf7f191bfc724aea},  // 253
    {0x08081, 0xffbfa06aba1e3e53, 0xc1708e38334a38a6},  // 254
    {0x08040, 0xffe007fd5654ef19, 0x8758717ab0713954},  // 255
    {0x08000, 0x0000000000000000, 0x0000000000000000},  // 256
};

// Stage 2, bin j = -128..128 of y1 (at index j + 128):
// R2 = round(2^33 / (1 + j/2^16)), and -ln(R2 / 2^33) rounded at 2^-126.
inline constexpr log_table_entry log_stage2[257] = {
    {0x201008040, 0xffdff7fd5854eec4, 0x32131c2227e95b76},  // -128
    {0x200fe7e41, 0xffe0381d3884d02b, 0x8f50400f272f54ff},  // -127
    {0x200fc7c45, 0xffe0783cf9240232, 0xb592cfe88a8e9310},  // -126
    {0x200fa7a4e, 0xffe0b85c5a512598, 0x2411c7fceef5b3af},  // -125
    {0x200f8785a, 0xffe0f87b9bebdb18, 0xd25806fb3926baab},  // -124
    {0x200f6766b, 0xffe1389a7e124370, 0x364ae50ffe2ec569},  // -123
    {0x200f47480, 0xffe178b920b3bf58, 0x46449ed7964993d8},  // -122
    {0x200f27298, 0xffe1b8d7a3c02f89, 0x6ce96f07f748372d},  // -121
    {0x200f070b5, 0xffe1f8f5c754f4ba, 0x9ccc5e8df4d966b8},  // -120
    {0x200ee6ed6, 0xffe23913ab61cfa1, 0x408eadc267d5d670},  // -119
    {0x200ec6cfa, 0xffe279316fd700f1, 0x3b72956f8cee520f},  // -118
    {0x200ea6b23, 0xffe2b94ed4d1295c, 0xf685a7747c0d017b},  // -117
    {0x200e86950, 0xffe2f96bfa406995, 0x541c972d213c0f79},  // -116
    {0x200e66780, 0xffe3398900156249, 0xb3693f8935c4bf89},  // -115
    {0x200e465b5, 0xffe379a5a66bf427, 0xede8cdcc2604c100},  // -114
    {0x200e263ee, 0xffe3b9c20d349fdc, 0x60fbc414a24f2a39},  // -113
    {0x200e0622b, 0xffe3f9de346e6611, 0xe3dad0e6482176cc},  // -112
    {0x200de606c, 0xffe439fa1c184771, 0xcb1b7e66e697ffb0},  // -111
    {0x200dc5eb1, 0xffe47a15c43144a3, 0xe8b61802f1e82aa7},  // -110
    {0x200da5cfa, 0xffe4ba312cb85e4e, 0x8c0b904da7a2212d},  // -109
    {0x200d85b47, 0xffe4fa4c55ac9516, 0x81eb671ce4702eb0},  // -108
    {0x200d65997, 0xffe53a675eff899f, 0x13bf1358f4b98c3d},  // -107
    {0x200d457ec, 0xffe57a8208cb1c8a, 0x0a53c7b444cced60},  // -106
    {0x200d25645, 0xffe5ba9c7300ce77, 0xab032845eb5373db},  // -105
    {0x200d054a2, 0xffe5fab69d9fa006, 0xb8912ceb718b07e4},  // -104
    {0x200ce5303, 0xffe63ad088a691d4, 0x734ddcccabcef5d8},  // -103
    {0x200cc5168, 0xffe67aea3414a47c, 0x991b35ddc738a254},  // -102
    {0x200ca4fd1, 0xffe6bb039fe8d899, 0x6573149d0db83e1e},  // -101
    {0x200c84e3f, 0xffe6fb1cac2eaec3, 0x9066e2a2e0a92851},  // -100
    {0x200c64cb0, 0xffe73b3598cc0792, 0x5147ac97269c8297},  // -99
    {0x200c44b25, 0xffe77b4e45cc839b, 0x5ca09364bb362037},  // -98
    {0x200c2499e, 0xffe7bb66b32f2372, 0xe486be9e7ee0f18a},  // -97
    {0x200c0481b, 0xffe7fb7ee0f2e7ab, 0x98c4be990d3f0a28},  // -96
    {0x200be469c, 0xffe83b96cf16d0d6, 0xa6e0758ed6ff4423},  // -95
    {0x200bc4521, 0xffe87bae7d99df83, 0xba2100fff7244fdd},  // -94
    {0x200ba43ab, 0xffe8bbc5cc86b440, 0xfa461503abbb68bf},  // -93
    {0x200b84238, 0xffe8fbdcfbc4ef9b, 0x0d5942419e5fef9c},  // -92
    {0x200b640c9, 0xffe93bf3eb5f521d, 0x19e4130dc4de3187},  // -91
    {0x200b43f5e, 0xffe97c0a9b54dc50, 0xc26e735515d80540},  // -90
    {0x200b23df8, 0xffe9bc20ebafaebe, 0x26aea21c687722e8},  // -89
    {0x200b03c95, 0xffe9fc371c5869eb, 0xe1d289d8e72a99f4},  // -88
    {0x200ae3b36, 0xffea3c4d0d594e5f, 0x139c2f949de608e0},  // -87
    {0x200ac39db, 0xffea7c62beb15c9b, 0x5632f669ff5fc8c9},  // -86
    {0x200aa3885, 0xffeabc78106a3522, 0xbd763cd61700dffe},  // -85
    {0x200a83732, 0xffeafc8d426d7875, 0xe27b169b322860bc},  // -84
    {0x200a635e3, 0xffeb3ca234c4e713, 0xda62b04927ec1f16},  // -83
    {0x200a43499, 0xffeb7cb6c779c17a, 0x31c6d330d721f027},  // -82
    {0x200a23352, 0xffebbccb3a766824, 0xfdb5b9681b73cdae},  // -81
    {0x200a03210, 0xffebfcdf4dce3b8e, 0xca9ee012f242db76},  // -80
    {0x2009e30d1, 0xffec3cf3416c1c30, 0xa2c885a55334589d},  // -79
    {0x2009c2f96, 0xffec7d06f5592a82, 0x14e2f5ff4b8b4d17},  // -78
    {0x2009a2e60, 0xffecbd1a499e06f9, 0x226de62f024ff429},  // -77
    {0x200982d2d, 0xffecfd2d7e26520a, 0x592b8a8b47ccf084},  // -76
    {0x200962bff, 0xffed3d4053042c28, 0xb7ee76e146ff18d1},  // -75
    {0x200942ad4, 0xffed7d530823b5c5, 0xc68d0e0a28761c50},  // -74
    {0x2009229ae, 0xffedbd655d968f51, 0x81c6556258e867be},  // -73
    {0x20090288b, 0xffedfd779349593a, 0x6d618be2406b0c1e},  // -72
    {0x2008e276d, 0xffee3d89694d33ed, 0x8262e7312038fe4a},  // -71
    {0x2008c2652, 0xffee7d9b1f8f3fd6, 0x42533fdce257345b},  // -70
    {0x2008a253c, 0xffeebdac76201d5e, 0xa0e0aea690372121},  // -69
    {0x20088242a, 0xffeefdbd8cf5ecef, 0x1d6a857abe3ec50e},  // -68
    {0x20086231b, 0xffef3dce84074eee, 0xa9c92eea200452a4},  // -67
    {0x200842211, 0xffef7ddf1b6423c2, 0xbeb87f2eadd0d454},  // -66
    {0x20082210a, 0xffefbdef92facbcf, 0x4fd0ded9bc3f1299},  // -65
    {0x200802008, 0xffeffdffaadaa776, 0xcca85281e0b79445},  // -64
    {0x2007e1f0a, 0xfff03e0f82fa771a, 0x2a604e0a235e859e},  // -63
    {0x2007c1e0f, 0xfff07e1f3b517b18, 0xd49628ff9024e1b3},  // -62
    {0x2007a1d19, 0xfff0be2e93ee53d0, 0xba6ec471aafcf934},  // -61
    {0x200781c27, 0xfff0fe3dacc8219e, 0x4a543e8749df1db4},  // -60
    {0x200761b38, 0xfff13e4ca5d684dc, 0x6b70ba1c793f2436},  // -59
    {0x200741a4e, 0xfff17e5b3f275de4, 0x8961cd81b434378c},  // -58
    {0x200721968, 0xfff1be6998b22d0e, 0x8db8edeb0dfbca43},  // -57
    {0x200701885, 0xfff1fe77d26ef2b0, 0xdcf0d2279f068fff},  // -56
    {0x2006e17a7, 0xfff23e85ac6acf20, 0x5c31fe3f98959cb3},  // -55
    {0x2006c16cd, 0xfff27e93469da2b0, 0x71ffc50623b0f82c},  // -54
    {0x2006a15f7, 0xfff2bea0a1066db3, 0x0114b24214626a06},  // -53
    {0x200681524, 0xfff2feaddb9db078, 0x679ff22a89f7f431},  // -52
    {0x200661456, 0xfff33ebab66f8b4f, 0x888bf42db4980269},  // -51
    {0x20064138c, 0xfff37ec751745e85, 0xc39cc014cb4034a2},  // -50
    {0x2006212c6, 0xfff3bed3acab2a66, 0xf6a52e2c58121667},  // -49
    {0x200601203, 0xfff3fedfe80cef3d, 0x7c58199d941ec07c},  // -48
    {0x2005e1145, 0xfff43eebc3a4cd52, 0x30d51e246c15d71c},  // -47
    {0x2005c108b, 0xfff47ef75f6ba4ec, 0x6ffc2fac97e38bcf},  // -46
    {0x2005a0fd5, 0xfff4bf02bb607652, 0x1317b5c88b2fefd2},  // -45
    {0x200580f23, 0xfff4ff0dd78241c7, 0x725f0fe917ac9271},  // -44
    {0x200560e74, 0xfff53f18d3caa78f, 0x63d5d43f3eeed004},  // -43
    {0x200540dca, 0xfff57f23704387eb, 0x3d47852e7172c7f6},  // -42
    {0x200520d24, 0xfff5bf2dcce6631a, 0xd57403f8346d9627},  // -41
    {0x200500c82, 0xfff5ff37e9b2395c, 0x808167d2937c2754},  // -40
    {0x2004e0be4, 0xfff63f41c6a60aed, 0x11a08ce1ffe7448c},  // -39
    {0x2004c0b4a, 0xfff67f4b63c0d807, 0xdb130abd92442fc0},  // -38
    {0x2004a0ab4, 0xfff6bf54c101a0e6, 0xae312b2f2fe5e9b9},  // -37
    {0x200480a21, 0xfff6ff5dfe62e5c1, 0xda3b6c961589e487},  // -36
    {0x200460993, 0xfff73f66dbecc6d0, 0x2f59d2f14befb453},  // -35
    {0x200440909, 0xfff77f6f7999a446, 0xfd0ac646f8aec87b},  // -34
    {0x200420883, 0xfff7bf77d7687e5a, 0x113c41c30f78db4b},  // -33
    {0x200400801, 0xfff7ff7ff558553b, 0xb910c8047de444a9},  // -32
    {0x2003e0783, 0xfff83f87d368291c, 0xc0e55b44b69460f8},  // -31
    {0x2003c0709, 0xfff87f8f7196fa2c, 0x745775bb252385a6},  // -30
    {0x2003a0693, 0xfff8bf96cfe3c898, 0x9e4b023c8b8322b7},  // -29
    {0x200380621, 0xfff8ff9dee4d948d, 0x88f055164986abbe},  // -28
    {0x2003605b3, 0xfff93fa4ccd35e35, 0xfdca25258f4dddd5},  // -27
    {0x200340549, 0xfff97fab6b7425bb, 0x45b3852a7b42f339},  // -26
    {0x2003204e2, 0xfff9bfb1ea2bcb45, 0x2887ce877d0cdda3},  // -25
    {0x200300480, 0xfff9ffb808ffaef9, 0xedbfc30892301bee},  // -24
    {0x2002e0422, 0xfffa3fbde7eb90fe, 0x5cf86472f6f126e0},  // -23
    {0x2002c03c8, 0xfffa7fc386ee7175, 0xbca93746af0cdf56},  // -22
    {0x2002a0372, 0xfffabfc8e6075081, 0xd2bffe0628db60b7},  // -21
    {0x200280320, 0xfffaffce05352e42, 0xe4a6b3f0ef948aff},  // -20
    {0x2002602d2, 0xfffb3fd2e4770ad7, 0xb74987fa4e17e6a3},  // -19
    {0x200240288, 0xfffb7fd783cbe65d, 0x8f1cd7fbe2ec4bc2},  // -18
    {0x200220242, 0xfffbbfdbe332c0f0, 0x30232c24262bb164},  // -17
    {0x200200200, 0xfffbffe002aa9aa9, 0xddf332a0e20f8472},  // -16
    {0x2001e01c2, 0xfffc3fe3e23273a3, 0x5bbdbb859ed1e149},  // -15
    {0x2001c0188, 0xfffc7fe781c94bf3, 0xec53b4ee029805d8},  // -14
    {0x2001a0152, 0xfffcbfeae16e23b1, 0x522c275c261a4d5a},  // -13
    {0x200180120, 0xfffcffee011ffaef, 0xcf6a3252debe01c5},  // -12
    {0x2001600f2, 0xfffd3ff0e0ddd1c2, 0x25e3092bfed54a3f},  // -11
    {0x2001400c8, 0xfffd7ff380a6a839, 0x9723f02a8cb978da},  // -10
    {0x2001200a2, 0xfffdbff5e0797e65, 0xe47839c8f173f512},  // -9
    {0x200100080, 0xfffdfff800555455, 0x4eef44431fa9fb91},  // -8
    {0x2000e0062, 0xfffe3ff9e0392a14, 0x9762775cb37f66d3},  // -7
    {0x2000c0048, 0xfffe7ffb8023ffae, 0xfe7b42630c24af58},  // -6
    {0x2000a0032, 0xfffebffce014d52e, 0x44b91a6b5fc44d46},  // -5
    {0x200080020, 0xfffefffe000aaa9a, 0xaa7778ccca83a03b},  // -4
    {0x200060012, 0xffff3ffee0047ffa, 0xeff3d9d6594b7d5f},  // -3
    {0x200040008, 0xffff7fff80015554, 0x5553bbc1110c7ec0},  // -2
    {0x200020002, 0xffffbfffe0002aaa, 0x9aaa9dddf3332a0f},  // -1
    {0x200000000, 0x0000000000000000, 0x0000000000000000},  // 0
    {0x1fffe0002, 0x00003fffdfffd555, 0x455562223777809c},  // 1
    {0x1fffc0008, 0x00007fff7ffeaaa9, 0xaaac4449999e2bdb},  // 2
    {0x1fffa0012, 0x0000bffedffb7ffa, 0xf00c26a326b48107},  // 3
    {0x1fff80020, 0x0000fffdfff55545, 0x558889dde026fa70},  // 4
    {0x1fff60032, 0x00013ffcdfeb2a83, 0x9b46efc0cae5fe06},  // 5
    {0x1fff40048, 0x00017ffb7fdbffaf, 0x0184dbfcf3d9b698},  // 6
    {0x1fff20062, 0x0001bff9dfc6d4bf, 0x489dd53b7725c46c},  // 7
    {0x1fff00080, 0x0001fff7ffaaa9aa, 0xb11166678af0af19},  // 8
    {0x1ffee00a2, 0x00023ff5df867e65, 0xfb8920348e62fd7a},  // 9
    {0x1ffec00c8, 0x00027ff37f5952e4, 0x68de9ae01d91d3c1},  // 10
    {0x1ffea00f2, 0x0002bff0df222717, 0xba2178302b08f2b5},  // 11
    {0x1ffe80120, 0x0002ffedfedffaf0, 0x309d65ad1fa7ee3a},  // 12
    {0x1ffe60152, 0x00033feade91ce5c, 0x8de01f1801866c4d},  // 13
    {0x1ffe40188, 0x00037fe77e36a14a, 0x13bf711ca29338bf},  // 14
    {0x1ffe201c2, 0x0003bfe3ddcd73a4, 0x845f3c3fd7a1f4f8},  // 15
    {0x1ffe00200, 0x0003ffdffd554556, 0x22377809b89b262c},  // 16
    {0x1ffde0242, 0x00043fdbdccd1647, 0xb01a366bea825f67},  // 17
    {0x1ffdc0288, 0x00047fd77c33e660, 0x7139a763f4064005},  // 18
    {0x1ffda02d2, 0x0004bfd2db88b586, 0x292e1cd99d4dfa0e},  // 19
    {0x1ffd80320, 0x0004ffcdfaca839d, 0x1bfc0eb95bb80f34},  // 20
    {0x1ffd60372, 0x00053fc8d9f85088, 0x0e1a1f4aca3dee01},  // 21
    {0x1ffd403c8, 0x00057fc379111c28, 0x44771fc32f30140f},  // 22
    {0x1ffd20422, 0x0005bfbdd813e65d, 0x848015140ffe5504},  // 23
    {0x1ffd00480, 0x0005ffb7f6ffaf06, 0x14263cf5d3bfe130},  // 24
    {0x1ffce04e2, 0x00063fb1d5d375fe, 0xb9e5132e752ea1b5},  // 25
    {0x1ffcc0547, 0x00067fab94917b22, 0xbc34180765770861},  // 26
    {0x1ffca05b1, 0x0006bfa4f3325e4b, 0xe2d65de564909223},  // 27
    {0x1ffc8061f, 0x0006ff9e11b83f52, 0x76692dbfe1b81244},  // 28
    {0x1ffc60691, 0x00073f96f0221e0d, 0x3fcc74b4e7976b3f},  // 29
    {0x1ffc40707, 0x00077f8f8e6efa51, 0x88887bd38eb2b64f},  // 30
    {0x1ffc20781, 0x0007bf87ec9dd3f3, 0x1ad3eecb1ad1e194},  // 31
    {0x1ffc007ff, 0x0007ff800aadaac4, 0x4199e2d62cc632ce},  // 32
    {0x1ffbe0881, 0x00083f77e89d7e95, 0xc87fdde2093f1cef},  // 33
    {0x1ffbc0907, 0x00087f6f866c4f36, 0xfbebddf1f561d1e4},  // 34
    {0x1ffba0991, 0x0008bf66e4191c75, 0xa90a60bea9d6f4e2},  // 35
    {0x1ffb80a1f, 0x0008ff5e01a2e61e, 0x1dd46b91dd01ccae},  // 36
    {0x1ffb60ab0, 0x00093f54ff0d4bfb, 0x285d50c01dc36958},  // 37
    {0x1ffb40b46, 0x00097f4b9c4e2dd6, 0x17aa2b76d39c2c24},  // 38
    {0x1ffb20be0, 0x0009bf41f9690b76, 0xbd789519de4db056},  // 39
    {0x1ffb00c7e, 0x0009ff38165ce4a3, 0x6b2f4408b91ca951},  // 40
    {0x1ffae0d20, 0x000a3f2df328b920, 0xf31fa1000410a41c},  // 41
    {0x1ffac0dc6, 0x000a7f238fcb88b2, 0xa88bd05da7da04ce},  // 42
    {0x1ffaa0e70, 0x000abf18ec44531a, 0x5facbba115c8951c},  // 43
    {0x1ffa80f1d, 0x000aff0e28979818, 0x6c26b63625448604},  // 44
    {0x1ffa60fcf, 0x000b3f0304b9776b, 0xa46e1f1f53913518},  // 45
    {0x1ffa41085, 0x000b7ef7a0ae50d1, 0x60f835e09792b3a8},  // 46
    {0x1ffa2113f, 0x000bbeebfc752405, 0x7a149babce9733f8},  // 47
    {0x1ffa011fd, 0x000bfee0180cf0c2, 0x4927e9d85bd6fb11},  // 48
    {0x1ff9e12be, 0x000c3ed4137ad6c0, 0xa74a1001383c1e20},  // 49
    {0x1ff9c1384, 0x000c7ec7aeb1b5b7, 0xef53b58170328ef7},  // 50
    {0x1ff9a144e, 0x000cbebb09b68d5e, 0x0016bfeac8719f5f},  // 51
    {0x1ff98151c, 0x000cfeae24885d67, 0x378758062f9812ba},  // 52
    {0x1ff9615ed, 0x000d3ea11f2cc586, 0x7429fdf526c0f278},  // 53
    {0x1ff9416c3, 0x000d7e93b995a56d, 0x13730109fa5ea9cb},  // 54
    {0x1ff92179d, 0x000dbe8613c87cca, 0xfa68d1dca4ae2f76},  // 55
    {0x1ff90187b, 0x000dfe782dc44b4e, 0x8befe6279f607c8b},  // 56
    {0x1ff8e195c, 0x000e3e6a278f30a4, 0xa9de087b2fd141e8},  // 57
    {0x1ff8c1a42, 0x000e7e5bc11a0c78, 0xb98ff9d266020dff},  // 58
    {0x1ff8a1b2c, 0x000ebe4d1a6ade74, 0xa431810f47111baa},  // 59
    {0x1ff881c19, 0x000efe3e53882640, 0xd0983afd8c01c949},  // 60
    {0x1ff861d0b, 0x000f3e2f2c620384, 0x25bfb39059ca72ba},  // 61
    {0x1ff841e01, 0x000f7e1fc4fed5e4, 0x127a709e15abc853},  // 62
    {0x1ff821efa, 0x000fbe103d657d04, 0x813f5ef437a4b435},  // 63
    {0x1ff801ff8, 0x000ffe0055855887, 0xde028828c92649b9},  // 64
    {0x1ff7e20fa, 0x00103df02d65280f, 0x1be5794d89130da4},  // 65
    {0x1ff7c21ff, 0x00107ddfe50c2b39, 0xa78d9fde49536ae7},  // 66
    {0x1ff7a2309, 0x0010bdcf3c6901a5, 0x7569e2aa8968efca},  // 67
    {0x1ff782416, 0x0010fdbe738b4aee, 0xfa1ed4175133463d},  // 68
    {0x1ff762528, 0x00113dad4a6126b1, 0x27193d226dfcdd39},  // 69
    {0x1ff74263e, 0x00117d9be0f1f485, 0x78cdf809e2adf5d2},  // 70
    {0x1ff722757, 0x0011bd8a57459403, 0xe16e275ca4d23e18},  // 71
    {0x1ff702875, 0x0011fd786d4964c2, 0xe114e43448f374c7},  // 72
    {0x1ff6e2996, 0x00123d66630e4657, 0x6ece0f0744d2e7bc},  // 73
    {0x1ff6c2abc, 0x00127d53f8811855, 0x0bfa32677d6027bf},  // 74
    {0x1ff6a2be5, 0x0012bd416db33a4d, 0xb44b3dbdec63670e},  // 75
    {0x1ff682d13, 0x0012fd2e82910bd1, 0xec32672b94bf6004},  // 76
    {0x1ff662e44, 0x00133d1b772c6c70, 0xb266f4fd0eda724a},  // 77
    {0x1ff642f7a, 0x00137d080b713bb7, 0x9042129fe4f5fafb},  // 78
    {0x1ff6230b3, 0x0013bcf47f71d932, 0x85d399220a296166},  // 79
    {0x1ff6031f0, 0x0013fce0b323a46c, 0x218cfb39a0ffb7f5},  // 80
    {0x1ff5e3332, 0x00143ccc867b7ced, 0x6836eb785dfe89e6},  // 81
    {0x1ff5c3477, 0x00147cb8398c823d, 0xe8b18513dfe5c7c5},  // 82
    {0x1ff5a35c1, 0x0014bca38c4153e3, 0xb0ec53545da557c9},  // 83
    {0x1ff58370e, 0x0014fc8ebead9163, 0x4cbba2a2112f6ea4},  // 84
    {0x1ff56385f, 0x00153c79b0c5fa3f, 0xd24ab6477eef6a9d},  // 85
    {0x1ff5439b5, 0x00157c64427ecdfa, 0xd3009a62eb98229a},  // 86
    {0x1ff523b0e, 0x0015bc4eb3ec6c14, 0x62b36da0bb4f237a},  // 87
    {0x1ff503c6b, 0x0015fc38e503340b, 0x1c209627fa21aece},  // 88
    {0x1ff4e3dcd, 0x00163c22b5b7055c, 0x1854e0594beb647e},  // 89
    {0x1ff4c3f32, 0x00167c0c661cff82, 0xeedcaf7a98c77b8e},  // 90
    {0x1ff4a409b, 0x0016bbf5d62921f9, 0xc17bff6e1afcf88a},  // 91
    {0x1ff484208, 0x0016fbdf05da6c39, 0x2fc2c2edc14a204c},  // 92
    {0x1ff464379, 0x00173bc7f52fddb8, 0x5b63b3fb63ef24c0},  // 93
    {0x1ff4444ef, 0x00177bb0841cb5ec, 0xe5327cced9b0bed6},  // 94
    {0x1ff424668, 0x0017bb98f2b7544a, 0xf655bc6f092cf556},  // 95
    {0x1ff4047e5, 0x0017fb8120f31845, 0x37400f96c49f3943},  // 96
    {0x1ff3e4966, 0x00183b690ecf014c, 0xd26ce730cd4cb490},  // 97
    {0x1ff3c4aeb, 0x00187b50bc4a0ed1, 0x7498e8f5a6784a8e},  // 98
    {0x1ff3a4c74, 0x0018bb3829634041, 0x4cc806075429d637},  // 99
    {0x1ff384e02, 0x0018fb1f360d1509, 0x0bd4c372dd21e913},  // 100
    {0x1ff364f93, 0x00193b06225f6c93, 0xe514753ffca5b9ec},  // 101
    {0x1ff345128, 0x00197aecce4ce64b, 0x8f977b7f030fbbb6},  // 102
    {0x1ff3252c1, 0x0019bad339d48198, 0x43bc9cf2e2c29edf},  // 103
    {0x1ff30545e, 0x0019fab964f53de0, 0xbc48605dd0712b31},  // 104
    {0x1ff2e55ff, 0x001a3a9f4fae1a8a, 0x366b2486a36eae26},  // 105
    {0x1ff2c57a4, 0x001a7a84f9fe16f8, 0x71c7387a7e05767c},  // 106
    {0x1ff2a594d, 0x001aba6a63e4328d, 0xb076f40abe855bac},  // 107
    {0x1ff285afa, 0x001afa4f8d5f6caa, 0xb712d08739bc4ad7},  // 108
    {0x1ff265cab, 0x001b3a34766ec4ae, 0xccb781b4bf8acdb3},  // 109
    {0x1ff245e5f, 0x001b7a193f1ef9f7, 0xba3b25620af7538f},  // 110
    {0x1ff226018, 0x001bb9fda753abe1, 0xcb9ccd39b280a1e1},  // 111
    {0x1ff2061d5, 0x001bf9e1cf1979c7, 0xd06078e77b0b5dc0},  // 112
    {0x1ff1e6396, 0x001c39c5b66f6303, 0x19f0030d1134ee0b},  // 113
    {0x1ff1c655b, 0x001c79a95d5466eb, 0x7c580117239045f5},  // 114
    {0x1ff1a6724, 0x001cb98cc3c784d7, 0x4e4ddd9db27a63d0},  // 115
    {0x1ff1868f0, 0x001cf97009d63c1b, 0x6865f4ec2f98c504},  // 116
    {0x1ff166ac1, 0x001d3952ef62ac0b, 0x24808df19236b897},  // 117
    {0x1ff146c96, 0x001d7935947a33f8, 0x64237f78b1631f0a},  // 118
    {0x1ff126e6f, 0x001db917f91bd333, 0x88e3d3e00916a994},  // 119
    {0x1ff10704b, 0x001df8fa3d55890b, 0x74e6a8aaa590408f},  // 120
    {0x1ff0e722c, 0x001e38dc210874cd, 0x8e87ad400db40666},  // 121
    {0x1ff0c7411, 0x001e78bdc44275c5, 0xc26ef900d4778947},  // 122
    {0x1ff0a75f9, 0x001eb89f4711eb3e, 0x7a837e7a42b4dd99},  // 123
    {0x1ff0877e6, 0x001ef88069573480, 0xa60ae68cd64908b0},  // 124
    {0x1ff0679d7, 0x001f38614b2090d3, 0xbaa428bca02b0ab8},  // 125
    {0x1ff047bcb, 0x001f78420c7cbf7d, 0xa6f0b0d2a782780f},  // 126
    {0x1ff027dc4, 0x001fb8226d4b5fc2, 0xe9cd0f1610386b8e},  // 127
    {0x1ff007fc0, 0x001ff802adab10e6, 0x78c78e854f901c02},  // 128
};

// The same entries rounded at 2^-254 for the accurate path, two's
// complement, least significant word first.
inline constexpr u64 log_stage1_accurate[257][4] = {
    {0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000},
    {0x6bd291c51e0b0b77, 0x011132ffe3dbf9ff, 0x93fb8157f145418b, 0x003fdfd545623780},
    {0x352d849345dcf074, 0xc6906384c5c091f1, 0xc632fa639cbf8fa3, 0x007f7ea9ac499e23},
    {0xf83f3ee2ead8a126, 0x5851c4f7e6bf45b5, 0x80e91941c71b6eed, 0x00bedb7afc6373b0},
    {0xec807e2d86400724, 0xf850d0a19d88f651, 0x27b17e4e134e0cd8, 0x00fdf54589e01ec9},
    {0xfcdf3305645ff56c, 0xada2d40d52594352, 0x2bc8809cbec8201e, 0x013ccb043c0b74d3},
    {0x6330d2835ead054e, 0x93358dca3570b5f3, 0x41d8ef3e09349386, 0x017b9d307e6391ca},
    {0xad640782d5f29a82, 0x4f528760891cf5e7, 0x12c2c0c11a3641ff, 0x01b9e8027e1918d9},
    {0x9e13e6f0eebaa733, 0x788c176930dbed17, 0x24e52691d1eaca18, 0x01f82db0e7a33006},
    {0x65b037f06ad4496b, 0x2600fe977ee449ae, 0xef57f6160a54a2a8, 0x02362bb1269bb055},
    {0x9e2ca4610e98d0bf, 0xaf73a2698474f586, 0x7590b95ddfabcfc0, 0x0273e0f741d7ac4a},
    {0x2a27f542d193fd2c, 0xd2b84e3eae73e0da, 0x92a73fbe3f9c7548, 0x02b14c75f91e9a91},
    {0x2558036ee6c35284, 0x0375755af6b3b9bd, 0x476414f3a107fd49, 0x02ee6d1ecd639d56},
    {0xabb5084244ea8327, 0x82365d854807c3b2, 0x034b294989303a9d, 0x032b8521da199d52},
    {0x76e3164ce23d2664, 0x3f5dbd6a1e1ae51b, 0x96fb8160165cee7a, 0x036850ae242037bc},
    {0x2ca2a2e01dd17732, 0xd61b45dfa121603b, 0x7d12ee7e28b6916e, 0x03a4ceb162c487e4},
    {0xcb8aa057d1fefb20, 0xbd59c98c49638857, 0xda43e8d887443c0e, 0x03e14218024c54ca},
    {0x66f788af77ca8149, 0x6ca8e2fce6e8130d, 0x06e7eef388314f83, 0x041d664d66393c4c},
    {0xdac375788c8d8923, 0x7d6b86995bbe17f6, 0x9eba52a7da0e69fe, 0x04593a3babd7379f},
    {0xa9a9cb07efb2fbfe, 0xbcf6ccb66860d7ff, 0x942fcf1591524ae1, 0x0495018bc2a505bf},
    {0x9165fc3f5fa272ca, 0x0fb6e5cc5a696bd0, 0xabb632e9689a65c9, 0x04d076e586f67424},
    {0x2c81b00fd9add383, 0x3a071d551bbbaf47, 0x6f6d8a62a3218f00, 0x050b992fb099b9dc},
    {0x92fd1c308088cb4d, 0x0fde0fb7017bcf45, 0x5a13151e15338b54, 0x0546accfc4f80f19},
    {0x04fa9366dee5adb3, 0x53b0ade037384948, 0x0756653224c0f589, 0x0581b16a53a15292},
    {0xe03833826d8425af, 0x9abf7ec295c7edea, 0xceeb54ac597bf8c5, 0x05bc1aa2bea2d178},
    {0xe7dc7d0ee36c7b0b, 0x8b6f4ac15db128df, 0x42f0f89d06dac312, 0x05f6b95b64c8d4de},
    {0x43d7969de101ff97, 0xcd20249f71e7fa04, 0xf0c6b1eb2c616e75, 0x0630ba759088c73f},
    {0x4a6e7dc3567fc4a0, 0xcf8a7c425bb854c8, 0xc6be5f8bb47d8275, 0x066af0518fed0dd1},
    {0x2803dfc02c24665a, 0xc546101bc569bfd2, 0x532405aa97f86727, 0x06a4864e96275818},
    {0xf444b2ee27694306, 0xf46cf15553d4db2f, 0xbfd3615f01e71847, 0x06de504af3618a82},
    {0xb15503333cf5e138, 0xd0b5a46e9493ec9d, 0x5b87fe0715838901, 0x07177823dd83cec9},
    {0xf6193fb071b1f033, 0x745385acc37d7a7e, 0xd9a7a6456c087419, 0x0750d3359cc2f793},
    {0xa13409712435b0af, 0xc6193367cd4132f3, 0xd00755510830b88a, 0x0789d1db8cbcb9cf},
    {0x61015033b4b13457, 0xccaaf99f1a6a70f3, 0xfd2aeef0cd9a5ce1, 0x07c272f00953c848},
    {0x4cebe8e283b4c7f9, 0xe50f8d2dd27f9c12, 0x622ffd5e4a9313cd, 0x07fb464c8002b1dd},
    {0x7552f77d9d3c4fab, 0x9f0f16f661cce50b, 0xac11cab3c99861bd, 0x0833720969dd35e2},
    {0xca23a92247575158, 0x6af2c3bb0824f85b, 0xa11e1278e9e07a45, 0x086bcf3e6a472d08},
    {0x451fb3ae0c396572, 0x915417c51849066d, 0x810416852c304199, 0x08a3cbc234435643},
    {0x8d8410ae0bbb8c9f, 0x1230367268646e92, 0x36cff02104b08cb3, 0x08dbafea9d305198},
    {0xfd0315700ffd8efd, 0x7425a5ad0acedd78, 0x28f8340136fdc498, 0x0913318c857565ba},
    {0xc5b13b35e00fb014, 0x7c8222c16d9c606f, 0xada8e32872f55664, 0x094a997c11fa9150},
    {0xaa098e767cdc4fc3, 0x2e714e2bc843d9d9, 0xb0c72aee5fb031ce, 0x0981e74c7264097d},
    {0x8fb60f538b42924e, 0xd3935ffe47f4b2da, 0x2d6c75497a747221, 0x09b91a9015a03c00},
    {0xf9e6b2cc87716989, 0x2ac7f6870713066f, 0xb49799e70adb194c, 0x09efe81876be34eb},
    {0x2910d39476bd8bb0, 0x7f8bc37336e1bfa1, 0x3f420dd19531284d, 0x0a2699b665de8f35},
    {0x85b4f443fafa48e6, 0x059165dacf8f406e, 0x8d26c670696b699e, 0x0a5d2ef9d0237347},
    {0x11c428e08a63b2a0, 0xf2b9efb15ea0e59d, 0xf79a92c39683710d, 0x0a935bf1d4fc1ad3},
    {0xe7803438016ba5b5, 0xaa7d60ac460e934d, 0x56ab11235f6e454d, 0x0ac9b6ecd18cc46d},
    {0x1a1d23365a9b5bd1, 0x8d1ca12d46c06e2a, 0x8f565a5c191b10b2, 0x0affa83855c9ea39},
    {0xa0a69dc5704344e7, 0xa58a1e45792985b0, 0x6edabf5fcb84f14e, 0x0b357ae13c8ac91c},
    {0x8d69ff63cf1bffa8, 0xa5c8b560954da27d, 0x818d9389e46143d0, 0x0b6ae1f3983109cf},
    {0xc2249c93b174dabf, 0x610c3e1fdbdcc5a8, 0x71801f16b83238a2, 0x0ba075baa076f25e},
    {0xadf726f303e09daa, 0x70fb5d3513f195c1, 0x38d47bedf7b6b2fd, 0x0bd5e981131e88ad},
    {0x66d51cfdc1f1264e, 0xf94c3efa2d0066cb, 0x24da8272e4525d2c, 0x0c0aef90a37d15b5},
    {0xc8d3fe40369b45db, 0x228e8cc3f432c60b, 0x6559e6143aeddf96, 0x0c3fd43290848849},
    {0x2f3bd77baba96c4a, 0x064f81d5ab22739e, 0x7fa4b47b8688f963, 0x0c7496ef44432055},
    {0xe8353f7a525d506a, 0xa98c7ada66d9f099, 0xf5f000f1ffc09a94, 0x0ca9374e7af35a4f},
    {0x7f06f0d3cb1f6740, 0x06736fdc06e228fc, 0xa0c6e9b66e086214, 0x0cddb4d7442be30e},
    {0xdc3f24608f606820, 0x330e9ae9c58aafdb, 0xc4ec6814c9561096, 0x0d11c08ff8272f75},
    {0xf57f53359ae2a959, 0x24a657b614f3a77d, 0x73ddc3c92b6a6aed, 0x0d45f6be4417ac61},
    {0xe7808501972dc87d, 0xc1fb0cf33cfd23eb, 0x68ca1d546e049896, 0x0d7a08a74a7ffd38},
    {0x9c4ba9ea57941c93, 0xa6bd68290f4d87db, 0x083fb9cdd3351674, 0x0dada68f47e4f237},
    {0x75dec215b083ca17, 0x6a8f3baf83333ae1, 0xededebb7b0eec739, 0x0de11eba212ee71f},
    {0xb3fa82c99038d38f, 0xab2ad39680b5d259, 0xd03e637a46026c18, 0x0e14c06ac7388077},
    {0xd46c8ba981ab6d15, 0x6f695b9a927d51f0, 0xbda6ba20f754f347, 0x0e47ebe3cf4d1080},
    {0xa5cb2fc087a5ef10, 0x040ce5983764f6cd, 0x35c61e1cc7c6c522, 0x0e7b406710051285},
    {0xaeadcf9f9d047a2f, 0xa67bae97e67dad22, 0x79375389339631f1, 0x0eae1d35a91648d6},
    {0x7f4c8cfddb532eb8, 0xd481ddc822034491, 0xb8e57e66d4e28fc8, 0x0ee0d1d0572ebe87},
    {0xe84add91a942b8bb, 0xdf4a9123bdde176d, 0xcc96655486a26b01, 0x0f135db720c16e7d},
    {0x93ee58d4b5ba3102, 0x5e1bdbf21dc69ddf, 0x25f4fba4d727bdef, 0x0f4611a9574db052},
    {0xd0579c61f23cd110, 0xfdfa452c1cdfa0c0, 0x0c743a1ac1b2c276, 0x0f784ae5ef4c9b05},
    {0xa89bf12ed8235318, 0xc57f0f05e4cf41e1, 0x715b7a88aaf69909, 0x0faaabab31522028},
    {0xebd0a6c250268f2a, 0x5ce3702b65ea36c1, 0xfff89b71208b8731, 0x0fdc9036af3f1547},
    {0x67d0b311bc758d75, 0x6698017262d88dbe, 0x55218c15198ad434, 0x100e4985b6bf395c},
    {0xfa5033ee47ea9905, 0xea65920635475d83, 0x37d1360b51c79b3d, 0x10402994b4f040dc},
    {0xa81d847d1b2f5511, 0x1a3fad2f385357d8, 0xbaeac68f2ea5993d, 0x1071dddfd8559167},
    {0x11d3a6a9a8589207, 0x0b0b5c937917279a, 0xf4114112abd3f907, 0x10a312e27618e2e5},
    {0xc80bda0374a8ad96, 0xe55df646fc935a01, 0xd0e5903fd08d96ef, 0x10d46dd79ac3cb20},
    {0x93ed780ed6fc79ef, 0x38f273c86e63ef3d, 0x34596d7b18bc61a8, 0x11059b79b02b5566},
    {0x0b874d7c1adbc0cf, 0x00e84b0594251c97, 0xd8737135bd5f282e, 0x11369b4296dcd10b},
    {0xdae41a8f09b65550, 0x1964c580d649f1ea, 0xf22d2ac98f6c13c3, 0x11676cabada60e58},
    {0xe0ca2340e67b18ac, 0x0112bb97e7547a0f, 0x79f16f3defcb825e, 0x11980f2dd42b6f67},
    {0x3e1b9042e2b3356a, 0x6aeb5caa5b661f10, 0x78cd073f9fdf50a6, 0x11c882416d8e7a0e},
    {0x39898acde12a2163, 0x6c7d563827184d66, 0x344f537d0b227a07, 0x11f91a1e4e1f7411},
    {0xa5f52c9720cd94b5, 0xc4176579f25c459c, 0x52b4b8aae692648c, 0x12292cfbd2eb64e1},
    {0x9a135e9a07c85330, 0x8d685b56f29863ee, 0x5de90e4df7845286, 0x12596410df9639f0},
    {0x115f4926da7fbaf7, 0xfb70503d4cbe2c80, 0x09f85a5498c29609, 0x12896a13e086a3b4},
    {0x9b23aaa76251e12e, 0xf92847d96f019664, 0xedf21b132fbd4adc, 0x12b93e7aba3344d9},
    {0xeace148677602026, 0xf784f4619114c98b, 0x021e70da5d6a2bcd, 0x12e8e0bae125309c},
    {0x35e4be9fbbb6b527, 0xe5f8a94b1bbd3cd1, 0x7dd5bd2326a54267, 0x131850495d0601eb},
    {0xdd0ff650ddeaed1f, 0x89e2ee88ca914cfe, 0xbcbcde742554de5f, 0x1347e31a98b9d4d9},
    {0x8a090580e100952e, 0xac6ee35345a4802b, 0x06f13d54e475c20f, 0x137742a2c6147cc8},
    {0x9d9251c8dbec6500, 0x127e527d9f662196, 0x05d164540b08642a, 0x13a66e55724decfa},
    {0x395a7268d66a1ea0, 0x6bad42786d81d70e, 0x0bf76bdde96cce68, 0x13d565a5c5bf1065},
    {0xa67e1ab01a8a8eb9, 0xa61449b119420a41, 0x40be6ee04e4af4a6, 0x14042806873863b0},
    {0xf453c32466bb7387, 0xf9ddaddf0ccc583c, 0x7348759f5f97249a, 0x14330caa0bb495cc},
    {0x0d6cee6388da293d, 0x00ca96976ccf526f, 0xb896e12567c0b114, 0x146163c228debd47},
    {0x8bdb4a8e9625fbad, 0x764d8ff53d8e2038, 0x83712b8e3a9bd949, 0x148fdc804dd1cac4},
    {0x1aca589d93aec9ae, 0x5d991a6d319a9ac0, 0xac3914a332209988, 0x14be77157bc921e9},
    {0x84402cbd8554582c, 0x371f8ab8c9d5303e, 0x6610152417d5384d, 0x14ec8232637468ee},
    {0xdfc8853603172cdf, 0x03acdf1b79c81874, 0xce92b63500471173, 0x151aae872dfa2d09},
    {0xeb44ddee18f38d4c, 0x18934142b949b811, 0xcc7658f4499e9418, 0x1548a303add282cf},
    {0xb0579dd06c643e89, 0xf0659f4a634c8b72, 0x9b07c9f54b6a0b6e, 0x15765f1749da6b34},
    {0x3ac370a045ce547f, 0xcbe4c23c84a8f548, 0x40a7a64150515b0d, 0x15a43bf0f7230207},
    {0x56a0d282cda86898, 0x20c4083a94dd194f, 0x6429a651fd83db4b, 0x15d1dfbf6111cd83},
    {0x979c1b074d61ae52, 0x880e215a6848fcdc, 0xe64944b908a67976, 0x15ff49f0aca85521},
    {0xfef907dda08dc97f, 0x4f51c0057f95d119, 0x3f60bcb5d3a8670d, 0x162c79f2ba699520},
    {0x82f86b208cb147ce, 0xb2f158771847c12a, 0x64127f8b191cb847, 0xe9fd43f512b694ca},
    {0x1605793fd8293da5, 0xe00cda448f02e660, 0xcb341ffd319efecb, 0xea2a5920aac2d156},
    {0xb838a9f4b712f158, 0xd81613683135d100, 0x2f6be14df02bd218, 0xea5732e4412a7f1e},
    {0x9aaceca45350d49b, 0x3fbe892f5d6120fd, 0x31f342537cfc8298, 0xea842c2c410688c5},
    {0xc9b128718173ec81, 0xd4987b5e9c47e698, 0x9309a5b5c46e9b6e, 0xeab0e9649396de96},
    {0xb568724b7a702979, 0x24e47a35f952431c, 0xf024672d1fc7208e, 0xeadd69f8cbdc2951},
    {0x4df227cc5d7a9e17, 0x5c04ec45b091437a, 0x6c5ea034e1d937c1, 0xeb09ad544aff0ec7},
    {0xbf6a425c5654e35b, 0x1e1ecc94d561a350, 0xce1c05bbf1d569de, 0xeb360f61ead3c3bb},
    {0x4d0b8d5cb319b02d, 0xed9dfcfeef95cc4d, 0x1d9ad44a372d64c5, 0xeb62338c4da45d3e},
    {0xb6f7214fabe82457, 0x7fc0814a24731e04, 0x16826023fa667246, 0xeb8e763d8e5be4fb},
    {0xc68fc9649f7823fa, 0x3015733c839d7f6a, 0x10af66ae7b6b2d3a, 0xebba7a5fad8cd771},
    {0xda19b4c86c7b650c, 0xaba1395908b12bc8, 0x97f6c4307fc738b3, 0xebe63f5c2b4fb8b5},
    {0xb2de4f2c2a7e341c, 0xb0459952c974f107, 0x58368666bc46b9cf, 0xec12225c42a2e294},
    {0x9a4bb11f635c5bc5, 0x5ef8d72f5131d5f5, 0xb4f0944287ed1423, 0xec3dc588d14e7d6a},
    {0x925bf0c31c63da61, 0xf6c4b33833cabddb, 0x060a6d98019195d4, 0xec69284a64f52c0b},
    {0x6fa2faa8a6aff5ea, 0xb77ba3c73fa182b5, 0x7a563ddc0e16db6e, 0xec94a88943eee968},
    {0x4c0547219c4f46c9, 0xb5339a8aa626a3a3, 0xcb4679440654297f, 0xecbfe7ad51767f20},
    {0x3593dc03fa62cd48, 0x74d0a70bf5e3d5bd, 0x826b5d9ad4dbd342, 0xeceae51e39c516b3},
    {0x6546173d420cccdc, 0x0573d95411534b71, 0xf082efd0096a4752, 0xed15ff8325c797d9},
    {0xa9b02fa549310976, 0x72ef8bb916f40312, 0xadb2fff2a0d350b4, 0xed4137032f9d3164},
    {0x7c3328339083d50a, 0x92a725e37f6676e3, 0xd3e7d493670eb7e1, 0xed6bcc44ec5da2f4},
    {0xf837ba271a35fb3f, 0x1f8876701b7bcee4, 0x1a69de782e6efd5d, 0xed967deed3246add},
    {0xc43ce9a01cd77b8d, 0x5b55a7e0cf2b2b87, 0x942b9ffe9d148af9, 0xedc14c26e3bbd76d},
    {0xe3121466c5290bd6, 0xe31e0ebcc84d98e4, 0x60192fb28eee83f1, 0xedebd692f7672d8a},
    {0x7f8cf4a01459c0c1, 0x959bd2a7fa6c5a56, 0x8a4783ecdc14f379, 0xee161c98776e0bab},
    {0x431a7ddf0f2c62ec, 0xb55e724bed8f7e68, 0x56280861711b061b, 0xee407e9caa146c42},
    {0xe26b7a2da877cde4, 0x37b9af16756c4308, 0x0d91e3c55d4a3ece, 0xee6a9b8464d625af},
    {0xb2279b40f26b740a, 0xa3a692d9f417f3c7, 0x85a788d33ea934b4, 0xee9472b46565035d},
    {0x9fac9d36abddeb1f, 0x0c6270896fba9234, 0x1ebe96b944797fdd, 0xeebec710daca8571},
    {0x45e2e02cc57c6422, 0x8069bf58c975ef07, 0xf71f69ae37d28f2d, 0xeee8737dd8238421},
    {0xad9042902d29d59b, 0x6240fced6a1c7e58, 0x05ed78c74889f75c, 0xef123b1f4987ff52},
    {0xf544d3d5562a1045, 0x593615cda764b20c, 0x22d209f49f085bbc, 0xef3bbb98a2bf1bf1},
    {0x2ec52f89afd76b81, 0x67af6b978c94ede6, 0xa2f88de5ba47437a, 0xef65570d1951abd6},
    {0x2dfff0c8d55ae7c4, 0xe5e50dadf2dfd907, 0x79a64cec7835371b, 0xef8eaa9fb9399b90},
    {0xea25d99cc846d676, 0x2f35b301aafaac5f, 0xd9037ad31d99e062, 0xefb818f3217e4841},
    {0x812557868b5a8e33, 0x2abd71162ad1f5e8, 0xdc12da47b5a981b2, 0xefe13ea9dc0b6e79},
    {0xe88c146ddd15a10c, 0x7e7f118cb920bdeb, 0x39a542e71f013396, 0xf00a7ee60cfc19d2},
    {0x7c2e1db0c555fcd8, 0xe0438386658fc9b0, 0x88b4976254df06cb, 0xf03375c9a6464342},
    {0x349bd8711b9edeb9, 0x78e8bf464216ee59, 0x5b8a95224acadb10, 0xf05c86f6687f72be},
    {0x66253bf8dceba7c2, 0x67fa4258b23f2ba7, 0xd1d1c2fffd53193e, 0xf0854e0d9c32112f},
    {0x8db59354e272bca4, 0x0484fa7f6bebf616, 0xcada1108d52298f0, 0xf0adca70808fa525},
    {0x0620de050bee0420, 0x9f53bf366c80c6dd, 0xeca0deed9b1a01e7, 0xf0d6608010f7f5d6},
    {0x9e8a9105a96a3e76, 0xda2e931597edc475, 0x638ddddb7c86be5d, 0xf0ff105cf25dc655},
    {0xa00596bee491f588, 0x5a453df189732d02, 0xd90602f02e06ea99, 0xf12774a798b3e07f},
    {0x6b5e49c57cc16c5f, 0x7b7eb018b1572067, 0x9f4a622a0edacd48, 0xf14f8cc04131f260},
    {0xe08749801db470cf, 0x06807573c3fbac8c, 0xcb001d1aa40f224f, 0xf177be06d898bddc},
    {0x84a78c80e9e0735a, 0x9def0a578b698c00, 0xb5d7150fbb840067, 0xf1a0089b1303d6e4},
    {0xe589ade8c66bc271, 0xfe8019fecdaf79a2, 0x206bbe049f6b9aaa, 0xf1c8061c881847b3},
    {0x653315d23189921b, 0x0c63d9965719ba52, 0xe780541c17640157, 0xf1f01caa86c52f54},
    {0x719e598c80f64b6d, 0xfc1360fc41b81907, 0x68871072f659ce29, 0xf217e563ef35af14},
    {0xb91346ddd9d1ad17, 0xfc8ed6524482050e, 0x5b88ca542bdd865f, 0xf23f5fa7a74b363f},
    {0x2407e1af310393a3, 0x432a9dd14bfd94ca, 0x2efe3732e61dd518, 0xf266f2545add5e9d},
    {0xe754348385ecdfbf, 0xb178a283af0ee5b8, 0x035570e9a9b66b55, 0xf28e9d884c7935cb},
    {0x904431302d101553, 0x86775604991d85e5, 0x14c56ed493713bb3, 0xf2b5f961bc930df3},
    {0xdaf35c89766a3802, 0x0415a707c2ac3dd8, 0x36963304b0890ebd, 0xf2dd6d7e8e249d98},
    {0xade3acbb7d07c941, 0xac2682e1aac0dbef, 0xa24e9b0632f2b80c, 0xf304917c7ced4dcd},
    {0x8def7823d4fbcbf5, 0xea36491e138c7ee2, 0xed576e00a93ff686, 0xf32bcd790ad603d1},
    {0x2a97a38f3c00f5fd, 0x69caede5ca73b650, 0x92ffde3598d15c9b, 0xf352b89189c73f00},
    {0xd7e38e1f4e8aede5, 0x8193dec184fee47e, 0x2ee4f22fdf7ea1d4, 0xf379bb63031bb329},
    {0x56b45c0e97571ec6, 0xa0e12a50020e1752, 0x7ef1c2306920d705, 0xf3a0d60a7408c1d6},
    {0x37d5f76c6a5c11dd, 0xd88d4b59fda3449c, 0xf371c2db013a8ad8, 0xf3c79ee4692bbe7d},
    {0x54ff2cdfd58658fd, 0x969ea217997dbfab, 0x7106e9c22b8d8446, 0xf3ee154d57f61f0d},
    {0x9fae33bd9712c7fc, 0x65b40f4d5a21887d, 0x7327db3e65727806, 0xf414a2e1abc4974c},
    {0x06049b397399efce, 0xb140099a9d5a47aa, 0x8a6934589816f803, 0xf43b47bd5f7e46a0},
    {0xb5db0083b9f620f8, 0x7dd293ae03a97411, 0xd3d808a0aaf2c4d2, 0xf461993c58e97993},
    {0x8ec0151b8d9cc808, 0x6a6935428fa3274e, 0x7761c1f755559ee5, 0xf48801ba463ca24d},
    {0xfbb473400b72b186, 0x9fc11391c93fb502, 0x1f9c879054d8ecd7, 0xf4ae1612a8a83c51},
    {0x1c50776ed1a18155, 0x40c6fcc4fe803468, 0xee315cee526e611d, 0xf4d44120be46e1f8},
    {0x9e997b3c676c2d82, 0xd85b697e4081ef80, 0xf7988980ab5e2ed7, 0xf4fa82ffad9e46c6},
    {0xeb93797df2b280fc, 0x9524a28b01ecfb58, 0x941bdeda47861c60, 0xf5206fca57e12757},
    {0x351795c27d3634b5, 0x7f9cc89072236d8d, 0xee0ba25e6a7b1eff, 0xf546731b925e1b34},
    {0xf8d74224962bb34c, 0x0b8dbcff3c3b2b25, 0x5d761d30c63f1903, 0xf56c208db21dba1d},
    {0x974b58ef52319846, 0xb41afc51072b6477, 0x264486e789e877a3, 0xf591e43b4b271f65},
    {0x3e2ec3f4eaa73f4f, 0x864cce9810fe6c47, 0x801af3d868ace106, 0xf5b7513e68254f3b},
    {0x92ef8faa1c28ecea, 0x37ad9812edd39aa7, 0x54a847b353ed5edd, 0xf5dcd4311eee1138},
    {0x1483192f15d421a5, 0x39fe32de3cd0c0c1, 0x65329c022935de1b, 0xf6026d2d356b9a90},
    {0x7068c70306890c2c, 0xa3644a4c0ce27be9, 0x70bec4e76cc087e7, 0xf627ae8c551acb58},
    {0x4d6d7e0a96830a2c, 0x4b1d521963f56793, 0x8143bf9c117579bc, 0xf64d05a7f557f4e9},
    {0xb83d59163df0bfc6, 0x455c5c3fd96c10e0, 0x511364a57c01452e, 0xf6720459741a3529},
    {0x72e0609481ee8a33, 0xd418c2f7205b1d5f, 0x7d08a115c16b0d41, 0xf6971879d461558a},
    {0xf2999fa423903715, 0x93f71dd0b4cb0a36, 0xc817a491f77a1908, 0xf6bc4221fa4a2d05},
    {0x56dc53d8b21984a0, 0x5277f5bcba8f340a, 0x33de7573585e0ced, 0xf6e1126af110f310},
    {0x2be1b47832d6ee98, 0x594707411015026c, 0x131aada8d6134b9b, 0xf705f7ed1599d8c2},
    {0xc711fa5fdbfdc024, 0xb4c70fd79e75c15b, 0x02cf886fefbea892, 0xf72af2c0ee94eb1b},
    {0x97cd2068582079fb, 0x5d828fbb0c7fb3f4, 0xb5f6afea95385b9c, 0xf74f933edb054797},
    {0x2e0164ab584ec677, 0x7a1c859404f7fbfa, 0x3b9fb45a4f19f241, 0xf77448beee0dc266},
    {0xb9128c66359302fc, 0xaffbf4b14b6efe5d, 0x4ea39a930f42ced9, 0xf798a319206b3796},
    {0xed5bdd969a925b86, 0x6f654f97ab6e9fb3, 0x728a022b11e7fdf8, 0xf7bd122539a779ac},
    {0xb6c90e429798cfc5, 0x6959e891cc151785, 0x18fae63e5c020d9b, 0xf7e195fad729f95a},
    {0xba22ac693b442344, 0x7b72d72c86a9441d, 0x4ab9e2156b50632a, 0xf805bdb19012a468},
    {0x5c2398ed58e082ed, 0xc1c55ed4934cae02, 0xbbaf1c4cd5d8d4e3, 0xf829f9e0a020885b},
    {0x5ca8069042dd820e, 0x797622543e85a4ee, 0x9bb17c3f29638d45, 0xf84e4a9f425db952},
    {0x16511fc91f92e443, 0x3f3a1dad1a018d89, 0x634687fdc7bbff27, 0xf8723e4473ee012f},
    {0x647c934329182c1e, 0x5c2810507b6c368f, 0x536ae3e558707488, 0xf896462720ee57c1},
    {0xe3554895b698450b, 0x6a2d2fcc7b81f394, 0x957bbfb5d3bec395, 0xf8b9f01e056320eb},
    {0xf1444782b0ff3a93, 0xc216309ebd861cc5, 0x484941dca0533d82, 0xf8de207fa821c452},
    {0xd7c96f709d98cff5, 0x74d42483c9f96ae2, 0x45a21d1323b6a7a6, 0xf9017fe263557757},
    {0x11a4bf48d3a01b4b, 0x96bdf4d2fdbdb389, 0x031076a69fa3f1b3, 0xf92565dc99293a28},
    {0xa21281b377878afe, 0xd466ea94c7ac887a, 0x64095e41ef256fa5, 0xf948ecc46a2c7d06},
    {0xf85696ffd25d6df7, 0x4006cc58489d5e26, 0xfce90577370c16d3, 0xf96c876fde42f634},
    {0xa3dcff3639965064, 0xdd95b264c6637e1c, 0x625285537dff0e77, 0xf98fc234ae08adc2},
    {0x9192f475e433bfb6, 0xf4f7c687570dd481, 0x78f956ec7ff1890a, 0xf9b31068ae2d9cb4},
    {0x13336e4d05181628, 0xf199fbe728de8e71, 0x296e6f9d7a43436b, 0xf9d672215ba8f5d1},
    {0xdd34b7658991e235, 0x84dfb2da504c493f, 0xafa032037bcc3361, 0xf9f972f43ff37c4e},
    {0xcb36b28365783a1b, 0x94374b9a3b891545, 0xc1bcd690e1f0ce44, 0xfa1c86f6898fbc77},
    {0x7b1b7bcc927d4138, 0x62560a4e97c09ca4, 0xcaaec64c58b7ca43, 0xfa3fae3d4be1c5c6},
    {0x9fd54d16c26c4c62, 0xbb45d471bb47ea9e, 0xf3f79878848e7476, 0xfa62e8ddbd1b65b8},
    {0xf687fe1cbc8c4d97, 0xd0d251cc559d4661, 0xc7dca3bc07c9e548, 0xfa85c16c9e9b8e40},
    {0x3db60d9c98a8c066, 0x9c34cef256725087, 0x6a722689ef609c2d, 0xfaa8acfecf4128a7},
    {0xa0c6c872b6cd9d2c, 0x024c2b1006636d0c, 0x160c2487b720f373, 0xfacb35a8b82854e4},
    {0xed8fd7c8a2ce8eaa, 0xaba0cb57fce5d24a, 0xe6c085280f04d40d, 0xfaedd0ff0d58939f},
    {0x7f6b9870080f0888, 0x951e30e7597b736a, 0x4699f4db7abc93d6, 0xfb107f160b9ce6f3},
    {0x925838207b6244bc, 0x25bd7f5e7b1147ac, 0xf56c2d89d5d4d495, 0xfb33400210b839f5},
    {0x6fcdb7a4a4218602, 0x7abaabc486a727d4, 0x96994e79cc741505, 0xfb559cd6f542190f},
    {0x5a66aacf0a315c6c, 0xb941330057fdc154, 0x2993d03647537481, 0xfb780c28f05cdf15},
    {0x4f0ac88c0f9a24b3, 0x904ee930db943d73, 0xf7e4c4871f59763c, 0xfb9a168bb3e724c7},
    {0xdc3c31d0fe79dd7e, 0x8a48153076bf1462, 0xe6b116810a33f34f, 0xfbbc331328ee62b5},
    {0x46084d36a33387bf, 0xee716a71b2e2269e, 0x35b6e7c7661dd630, 0xfbde61d2b0f17013},
    {0xddc52db9e4a44a23, 0x056997c878a804d0, 0x17b3a7558eee6ff6, 0xfc00a2ddcc8d9f99},
    {0x256ee28d655d64c4, 0x5bddde8e82a50965, 0xfeda5096d67408e9, 0xfc227dc81b48def5},
    {0xb720618c2713cf2a, 0x0bf3a042e53aa18b, 0x7f92e29aac8b73b7, 0xfc44e36488bf6227},
    {0xd86555e3d04c69d8, 0x0d410efdd2fa3332, 0xd1992bf2a337377e, 0xfc66698650c9a159},
    {0x9f56cadc685c54be, 0x2737ece8f1faeed4, 0x691417daf0f7d741, 0xfc887a8077617d18},
    {0xbc2c73770b75a838, 0xa3cad2b657b261d1, 0x0cade140940d4bda, 0xfcaa2425e0aa607d},
    {0xe96154e4362cde04, 0xd0bf83757b88ba29, 0x29c34ec8154a74b3, 0xfccbdf8953a4b0e9},
    {0x53e5b3f0b9d6f797, 0x792c145e08f6ba12, 0xbbbbf12c7e5c6fe5, 0xfced32bd8489894e},
    {0xfe07f4e154d8b7df, 0x9f8bf1b0f8080cb8, 0xe4bfd58f1a4a35fd, 0xfd0f1194bfc62a9f},
    {0x3cdda7c7b383ef99, 0xe4c171229b7de90e, 0x932e892b443b3c56, 0xfd3087e1aae5167b},
    {0xfec3e965149e01d3, 0x6aef2d0f667ad765, 0xdd71f34f7ecf62a4, 0xfd520fb69af35310},
    {0x363016cf1ea35f78, 0x2beedf4e9a95ff27, 0xc40d24fa5fe0eb07, 0xfd732e257a6382cf},
    {0xaa11488ba4d5f8ed, 0x2a1584dff1b2c550, 0xc0bf678e5eb857f9, 0xfd945dc0ae0b123e},
    {0xf5ef19760014b26e, 0x0aa4e4bc164e556f, 0x13fbce40ac5a5d79, 0xfdb59e9a0e6ef82c},
    {0x05122bb14be9e1d2, 0x2e0c4525ae2517c2, 0xeba541da9580a570, 0xfdd6f0c38ff3d5ec},
    {0x6c97b142dd6b540a, 0xb0b51226efc7559f, 0x526dd69abb110e70, 0xfdf7d84ec3377773},
    {0xb00a44b1832dc8fb, 0x20122684e897c754, 0x72199b4c8f9c16fc, 0xfe18d0cd7ed83ae9},
    {0xc1c9570369df37fc, 0x4fe093e2f3e705b5, 0x97abf44de3fbee53, 0xfe39da514305d1f5},
    {0x6978282fec30026c, 0x52e5076aa9c36605, 0x2076766da5fd4cdb, 0xfe5a782b807436a6},
    {0x7e6945681e482c46, 0x623fdd25ffffbe8c, 0xce6737ffc51fc83b, 0xfe7ba3ad8a3b60e7},
    {0x40615fb874d1a463, 0x4fd1c473fb0b8a7e, 0x9b093a7f349550fd, 0xfe9c6328930a71e5},
    {0xf23bf75a0aeab507, 0xebd51054fabe1391, 0x0a5c2ce26b23039d, 0xfebcb5edae3fb16b},
    {0xa65e0d04183236bd, 0xd41d900899a86d81, 0x806488a8b1bd5d9d, 0xfedd96ce0cf1a228},
    {0x25438a9bd833259d, 0xe87034a40af5ba50, 0xb641b452cec17798, 0xfefe0a9a78ca7be0},
    {0x96d9cb51a93408ae, 0x7d0e9b5c79280dc9, 0xb309aa2d9ef8f4f1, 0xff1e8ee3df418950},
    {0xdc93aa909756968e, 0x2fcebce9788f2492, 0x79b12a56a9d69732, 0xff3ea53afcab5c01},
    {0xa14f339ef9ea339e, 0xb0dbfc2b9ca03e76, 0x095d7974093799a4, 0xff5f4a7037ca8924},
    {0x54dab8410f0b77bf, 0xf5fafecfeb4f5785, 0xe4447e692dc41096, 0xff7f815453c10c76},
    {0x3f2013222ba7af14, 0x9e7905808db7913f, 0xaf7f191bfc724ae9, 0xff9fc877b0cf7311},
    {0xd79bcfb425261d07, 0x0f01e8ba0d8dacee, 0xc1708e38334a38a6, 0xffbfa06aba1e3e53},
    {0x4e332a4cfb54c646, 0x8d49c4f745d97fb8, 0x8758717ab0713953, 0xffe007fd5654ef19},
    {0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000},
};

inline constexpr u64 log_stage2_accurate[257][4] = {
    {0xc66368f923d0418a, 0x8ad9a5f4d3eb613c, 0x32131c2227e95b75, 0xffdff7fd5854eec4},
    {0x77ee7eaaa853b802, 0xd13fbc9b9913d3d9, 0x8f50400f272f54fe, 0xffe0381d3884d02b},
    {0x6d6ec3a5d01694fd, 0x96a171313ef10c0e, 0xb592cfe88a8e930f, 0xffe0783cf9240232},
    {0xeed65060d83396ce, 0xea8534595521908e, 0x2411c7fceef5b3ae, 0xffe0b85c5a512598},
    {0xdd4fd02f482a1779, 0x04e497bda893384b, 0xd25806fb3926baab, 0xffe0f87b9bebdb18},
    {0x4be6e50fb0d0903a, 0x5ec0c3658670e69c, 0x364ae50ffe2ec569, 0xffe1389a7e124370},
    {0xb8d5f9c2f119f231, 0xa43458c9224f3182, 0x46449ed7964993d7, 0xffe178b920b3bf58},
    {0x7eb6c2fc8e2b72a9, 0x31721c3b380801f7, 0x6ce96f07f748372d, 0xffe1b8d7a3c02f89},
    {0xfc27bfbe361e8e93, 0xe96669b04f0fb2da, 0x9ccc5e8df4d966b7, 0xffe1f8f5c754f4ba},
    {0x408b8c9fdc22da22, 0xac1683f8917a1ba0, 0x408eadc267d5d66f, 0xffe23913ab61cfa1},
    {0x0aa7e42c5ae1e405, 0x76175e19001c9a7a, 0x3b72956f8cee520f, 0xffe279316fd700f1},
    {0x07a5b738430172a4, 0x602b96597de6e77d, 0xf685a7747c0d017b, 0xffe2b94ed4d1295c},
    {0x2805e4bd4eacdc0e, 0x81f1cb35554ec6fd, 0x541c972d213c0f78, 0xffe2f96bfa406995},
    {0xbcacd2f33e4b210b, 0xf398b174c5506869, 0xb3693f8935c4bf88, 0xffe3398900156249},
    {0x2d39aecb52ffd822, 0xf28e73a8ab099f69, 0xede8cdcc2604c0ff, 0xffe379a5a66bf427},
    {0x0a951d358aecc3f3, 0xa7ab00e783d0c755, 0x60fbc414a24f2a38, 0xffe3b9c20d349fdc},
    {0xf214da66527a3075, 0x1c0c995ef3a4d898, 0xe3dad0e6482176cc, 0xffe3f9de346e6611},
    {0xb6b872a9d82b2bee, 0x5780113a0bb41b63, 0xcb1b7e66e697ffb0, 0xffe439fa1c184771},
    {0xfdec2f34561a5190, 0xfb9bf0850d79eeb3, 0xe8b61802f1e82aa6, 0xffe47a15c43144a3},
    {0x2b56c115fd706993, 0x01e693247ff47d67, 0x8c0b904da7a2212d, 0xffe4ba312cb85e4e},
    {0x55568a3115a40592, 0x526979c53691c936, 0x81eb671ce4702eb0, 0xffe4fa4c55ac9516},
    {0xd3bdba953b4c8e72, 0x34d3c0ff0da20ff1, 0x13bf1358f4b98c3d, 0xffe53a675eff899f},
    {0xc12a96de9b2d6ff2, 0x99dd975abc1fbc25, 0x0a53c7b444cced5f, 0xffe57a8208cb1c8a},
    {0x767139f3c58321e2, 0x176748361e6a570c, 0xab032845eb5373db, 0xffe5ba9c7300ce77},
    {0xbb252dec0f5148db, 0x2cfcf16ddb6f2390, 0xb8912ceb718b07e4, 0xffe5fab69d9fa006},
    {0xe9d89705e09c8da6, 0x7aa98a7316906b0f, 0x734ddcccabcef5d8, 0xffe63ad088a691d4},
    {0xed9aa2098a44925a, 0xab210c23920790a6, 0x991b35ddc738a253, 0xffe67aea3414a47c},
    {0xbc033f07153305a0, 0xa34a974c639e1240, 0x6573149d0db83e1d, 0xffe6bb039fe8d899},
    {0x195a0d21ac15985e, 0xeea820cb7adf6305, 0x9066e2a2e0a92850, 0xffe6fb1cac2eaec3},
    {0xb92802b9220fe676, 0xe6c0aaf162649eef, 0x5147ac97269c8296, 0xffe73b3598cc0792},
    {0x6878863a8d561b70, 0x7d453424bfbeca99, 0x5ca09364bb362037, 0xffe77b4e45cc839b},
    {0xff3ac0faccd5baec, 0xa00f4399554a92f9, 0xe486be9e7ee0f189, 0xffe7bb66b32f2372},
    {0xdd1414680f535e4a, 0x3854e727b7768236, 0x98c4be990d3f0a28, 0xffe7fb7ee0f2e7ab},
    {0xf36d09e89806e6f1, 0x2005b625a303df7f, 0xa6e0758ed6ff4423, 0xffe83b96cf16d0d6},
    {0xbe8e8aebbe9bc6e1, 0x8b138cf92339e8d1, 0xba2100fff7244fdc, 0xffe87bae7d99df83},
    {0x525fc99d376debbb, 0x79c63761697c9629, 0xfa461503abbb68bf, 0xffe8bbc5cc86b440},
    {0x23b2e5e7226f2532, 0x03667b76f5767fc4, 0x0d5942419e5fef9c, 0xffe8fbdcfbc4ef9b},
    {0x3ecc29fb78d44a38, 0x325e57e7cad5a486, 0x19e4130dc4de3187, 0xffe93bf3eb5f521d},
    {0xee985283fc91d87c, 0x9a9d5ded09d97ebe, 0xc26e735515d8053f, 0xffe97c0a9b54dc50},
    {0x2ace648ee233dd58, 0x45a6922ef75186f6, 0x26aea21c687722e8, 0xffe9bc20ebafaebe},
    {0x7cdce7295142e870, 0x46c81d849887bf3a, 0xe1d289d8e72a99f4, 0xffe9fc371c5869eb},
    {0x5d9f948be177b3cc, 0xabb5e441c20e26bf, 0x139c2f949de608df, 0xffea3c4d0d594e5f},
    {0x3f8631cc671827e7, 0x29dd93dc84109beb, 0x5632f669ff5fc8c9, 0xffea7c62beb15c9b},
    {0xacafb7c50105e7f7, 0x0f15107b4e05890f, 0xbd763cd61700dffe, 0xffeabc78106a3522},
    {0x0fdaaf8a761b4346, 0xf4a141e316c8543f, 0xe27b169b322860bb, 0xffeafc8d426d7875},
    {0xb804d1261958c96c, 0xf6b9bd055e6b56e0, 0xda62b04927ec1f15, 0xffeb3ca234c4e713},
    {0x0df2e0808f7749a8, 0x655c160fee4c26cf, 0x31c6d330d721f027, 0xffeb7cb6c779c17a},
    {0x809f69f292e1abc0, 0x22ed069bf481598d, 0xfdb5b9681b73cdae, 0xffebbccb3a766824},
    {0x51b8bfe713bca8dd, 0x91283dd77bd53ff8, 0xca9ee012f242db75, 0xffebfcdf4dce3b8e},
    {0x3e39aa122a581e53, 0x1facb09eaa463fb0, 0xa2c885a55334589d, 0xffec3cf3416c1c30},
    {0x57a31ba2a9b0cecd, 0xc79e10c8ded642b3, 0x14e2f5ff4b8b4d16, 0xffec7d06f5592a82},
    {0x6d1cebe76bd31c2a, 0xb368ded0379df37f, 0x226de62f024ff428, 0xffecbd1a499e06f9},
    {0xedfc6333934a119a, 0x8c7d2c24f063a7db, 0x592b8a8b47ccf083, 0xffecfd2d7e26520a},
    {0x6044e2677216ac1f, 0x962b598a00615c9d, 0xb7ee76e146ff18d0, 0xffed3d4053042c28},
    {0x8b3aa245e5ebf824, 0x16737c4242a6a701, 0xc68d0e0a28761c50, 0xffed7d530823b5c5},
    {0x2b05de82c17bea8a, 0x7d8e64e1d8603cee, 0x81c6556258e867be, 0xffedbd655d968f51},
    {0xbde6c2b2a74faf47, 0x27524fc631c5e94f, 0x6d618be2406b0c1e, 0xffedfd779349593a},
    {0x5b4da42342e8a8d4, 0x637d84e796a1b633, 0x8262e7312038fe4a, 0xffee3d89694d33ed},
    {0x87bc3a8fb626341e, 0x82e17e1045f9c04b, 0x42533fdce257345a, 0xffee7d9b1f8f3fd6},
    {0x19c117097a8378ea, 0xa57884aed7131417, 0xa0e0aea690372120, 0xffeebdac76201d5e},
    {0xc1ef1a91a83cffb1, 0xc8eff45b4f0bdf61, 0x1d6a857abe3ec50d, 0xffeefdbd8cf5ecef},
    {0xe9ab9b740a7f96bc, 0x6c0c1cd8116cfe39, 0xa9c92eea200452a4, 0xffef3dce84074eee},
    {0x1dd91fad7ae71dbd, 0xd6cbf0ae3d45743e, 0xbeb87f2eadd0d453, 0xffef7ddf1b6423c2},
    {0xdf50d728155e198e, 0xea35ca307127f407, 0x4fd0ded9bc3f1298, 0xffefbdef92facbcf},
    {0x139c273c0286788a, 0xe4fbc0b9933a6b46, 0xcca85281e0b79444, 0xffeffdffaadaa776},
    {0x1f9ffd926a3c41e0, 0x72e5df8271fb3b95, 0x2a604e0a235e859e, 0xfff03e0f82fa771a},
    {0x85f61abce8b030e8, 0xc6beab80d8a479cc, 0xd49628ff9024e1b2, 0xfff07e1f3b517b18},
    {0xd40e262adcc0f257, 0xab1c4ccc2a739854, 0xba6ec471aafcf933, 0xfff0be2e93ee53d0},
    {0xe6acfb1b85774d66, 0x67bdd8da7bd1c328, 0x4a543e8749df1db4, 0xfff0fe3dacc8219e},
    {0x70213af523e61a5e, 0xd55f2c93468994cd, 0x6b70ba1c793f2435, 0xfff13e4ca5d684dc},
    {0xbe623074ff4f1298, 0x03ad4c9bdc56e9b5, 0x8961cd81b434378c, 0xfff17e5b3f275de4},
    {0x561c2ad2cd4ccde5, 0x13f35f09d6dc2c2c, 0x8db8edeb0dfbca43, 0xfff1be6998b22d0e},
    {0x89fa23a421df8f14, 0x736d6708b38b03fb, 0xdcf0d2279f068fff, 0xfff1fe77d26ef2b0},
    {0x7fa6b826ddbe4a98, 0x600a173cd12ed0cc, 0x5c31fe3f98959cb3, 0xfff23e85ac6acf20},
    {0x720521212e9aba02, 0x349a60af57520a36, 0x71ffc50623b0f82c, 0xfff27e93469da2b0},
    {0x7ec83ab175016f07, 0xe0993a32b300274a, 0x0114b24214626a05, 0xfff2bea0a1066db3},
    {0x5a656918db89d905, 0xe935c651ee2e77bd, 0x679ff22a89f7f430, 0xfff2feaddb9db078},
    {0xc1383dece257b56d, 0x66a2bccbb6ef77c5, 0x888bf42db4980269, 0xfff33ebab66f8b4f},
    {0x3fd04b808815f914, 0xec6fdcf5d888957e, 0xc39cc014cb4034a1, 0xfff37ec751745e85},
    {0x96ff877c05472708, 0x59c8a392ff698136, 0xf6a52e2c58121667, 0xfff3bed3acab2a66},
    {0x20f1c994dfa63d17, 0x3f6fdfd6a854ee4e, 0x7c58199d941ec07c, 0xfff3fedfe80cef3d},
    {0xd2ecadecb6ab20af, 0x548761a2a447dbb9, 0x30d51e246c15d71c, 0xfff43eebc3a4cd52},
    {0xecb498c1269cf89c, 0x92d3629312b29bc3, 0x6ffc2fac97e38bce, 0xfff47ef75f6ba4ec},
    {0x0a58032581cfbf1f, 0x12afc44f83cec602, 0x1317b5c88b2fefd2, 0xfff4bf02bb607652},
    {0x1e64a2e9f4654c0b, 0x9357049612df5c6f, 0x725f0fe917ac9270, 0xfff4ff0dd78241c7},
    {0x22cabaf4bb5ffd09, 0xe9f1defdbc2a99dd, 0x63d5d43f3eeed003, 0xfff53f18d3caa78f},
    {0xb4ea8fea41ac44df, 0x3a77a38ff7f5bf91, 0x3d47852e7172c7f6, 0xfff57f23704387eb},
    {0x067048016ab40d46, 0x8672a1ca1cd6b63c, 0xd57403f8346d9626, 0xfff5bf2dcce6631a},
    {0x786555688a563ddc, 0xb25726d3bda5b8f6, 0x808167d2937c2753, 0xfff5ff37e9b2395c},
    {0xa37379961c72e1b2, 0x3a64389931a86f6e, 0x11a08ce1ffe7448c, 0xfff63f41c6a60aed},
    {0x9f709edfd0c028fb, 0x76ddf3d198fd1bcc, 0xdb130abd92442fc0, 0xfff67f4b63c0d807},
    {0xfcf1c6cbcb773a6b, 0xb61624f169364f2e, 0xae312b2f2fe5e9b8, 0xfff6bf54c101a0e6},
    {0xe336689c7b30ed46, 0xa3c444aaf6f9a48d, 0xda3b6c961589e486, 0xfff6ff5dfe62e5c1},
    {0x4526809b9403cfc2, 0x15aa81f1b6a63b75, 0x2f59d2f14befb453, 0xfff73f66dbecc6d0},
    {0xe174ae785052d7aa, 0xd584e7f38b41eb43, 0xfd0ac646f8aec87a, 0xfff77f6f7999a446},
    {0x6a858674c33b6820, 0x158d28a2053da1d6, 0x113c41c30f78db4b, 0xfff7bf77d7687e5a},
    {0x69dd44a942cb257a, 0x630a73e55f8558b1, 0xb910c8047de444a9, 0xfff7ff7ff558553b},
    {0x6fdbd87bb0a0167e, 0x751fd586bd9f0dee, 0xc0e55b44b69460f8, 0xfff83f87d368291c},
    {0xe108b2508475caf1, 0x436d25ad7d59f57b, 0x745775bb252385a6, 0xfff87f8f7196fa2c},
    {0x1fb3542c352f35a0, 0xf44371e5a2fb6238, 0x9e4b023c8b8322b6, 0xfff8bf96cfe3c898},
    {0x608706f3a8277ec9, 0x076767575a18b673, 0x88f055164986abbe, 0xfff8ff9dee4d948d},
    {0xc7157921b5677b18, 0xa9019f1ada252b89, 0xfdca25258f4dddd4, 0xfff93fa4ccd35e35},
    {0x98d3e12005d6ee18, 0x506c575dcf7e3374, 0x45b3852a7b42f339, 0xfff97fab6b7425bb},
    {0xfabde9c5e639d18d, 0x519c106e304e2e3c, 0x2887ce877d0cdda3, 0xfff9bfb1ea2bcb45},
    {0x2ed1e00b74ac89cd, 0xe81c3d80e98d224e, 0xedbfc30892301bed, 0xfff9ffb808ffaef9},
    {0xf0ab1ca5175f9a29, 0xe93f5ed1aed9c030, 0x5cf86472f6f126df, 0xfffa3fbde7eb90fe},
    {0x2954d42c888dc858, 0xfa903fa451a2d205, 0xbca93746af0cdf55, 0xfffa7fc386ee7175},
    {0x46491d9f67b141a3, 0x96c79f5cc2ff035f, 0xd2bffe0628db60b6, 0xfffabfc8e6075081},
    {0xebb5c43259f40214, 0x650b23af9f4487eb, 0xe4a6b3f0ef948aff, 0xfffaffce05352e42},
    {0x0fa5f0b624930306, 0xf727e1248404346d, 0xb74987fa4e17e6a2, 0xfffb3fd2e4770ad7},
    {0x452f98ff6825f337, 0xc7b7f5c7cb508aaf, 0x8f1cd7fbe2ec4bc1, 0xfffb7fd783cbe65d},
    {0x0c91796d01b905ce, 0xc5b0ac680a772363, 0x30232c24262bb163, 0xfffbbfdbe332c0f0},
    {0x11c408c95e732cc1, 0xe0c10545a87eb0a2, 0xddf332a0e20f8471, 0xfffbffe002aa9aa9},
    {0xc50ec45d144a1985, 0xe12df03c1d1b2fc5, 0x5bbdbb859ed1e148, 0xfffc3fe3e23273a3},
    {0xf023fc70fa5f83c1, 0x5e7898bebf3534da, 0xec53b4ee029805d8, 0xfffc7fe781c94bf3},
    {0xe3ed8b98187ac628, 0xe2127a2e1033b929, 0x522c275c261a4d59, 0xfffcbfeae16e23b1},
    {0x3e5cb96092830fae, 0x2eb127c37f7f867a, 0xcf6a3252debe01c5, 0xfffcffee011ffaef},
    {0xb7331104d4ef9356, 0x4177635bd4e5221e, 0x25e3092bfed54a3f, 0xfffd3ff0e0ddd1c2},
    {0x15e8f3a0b3cc58c7, 0xf020e694aa91e076, 0x9723f02a8cb978d9, 0xfffd7ff380a6a839},
    {0xa50a66abb527b13b, 0x06a8bede48f18888, 0xe47839c8f173f512, 0xfffdbff5e0797e65},
    {0x5517c1d956c0c83e, 0x777dec3d3fe5e563, 0x4eef44431fa9fb91, 0xfffdfff800555455},
    {0x74504e9facb50051, 0x9345b0787ace7b90, 0x9762775cb37f66d2, 0xfffe3ff9e0392a14},
    {0x61f3089da8c82cba, 0x506546614acda334, 0xfe7b42630c24af58, 0xfffe7ffb8023ffae},
    {0xf07ca040aa7a40f6, 0x6f142bd8cb1eb049, 0x44b91a6b5fc44d46, 0xfffebffce014d52e},
    {0x8a083cd454e86833, 0xbc8b6254b10fe976, 0xaa7778ccca83a03a, 0xfffefffe000aaa9a},
    {0x1d6c82610ba2c6ba, 0xdf03a61e74d88e2f, 0xeff3d9d6594b7d5e, 0xffff3ffee0047ffa},
    {0x616cf2c1f634d3ab, 0xec9b399a01718f09, 0x5553bbc1110c7ebf, 0xffff7fff80015554},
    {0xccc0f5aef946571c, 0x98ea1cd9c7366d95, 0x9aaa9dddf3332a0e, 0xffffbfffe0002aaa},
    {0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000},
    {0x26723d8430c849ce, 0x01c08dd0d6a77048, 0x455562223777809c, 0x00003fffdfffd555},
    {0x6b5fd7c1b205a7fe, 0xbe0f70dd7605e9c3, 0xaaac4449999e2bda, 0x00007fff7ffeaaa9},
    {0x6f5daf276ecc5ac6, 0x10fc4e5917f4eb9c, 0xf00c26a326b48107, 0x0000bffedffb7ffa},
    {0xa898ad3a4401a66f, 0xee1e7b892ce349bc, 0x558889dde026fa6f, 0x0000fffdfff55545},
    {0xc28538d154bbe299, 0x2b8f0b78a0c26b3c, 0x9b46efc0cae5fe06, 0x00013ffcdfeb2a83},
    {0x2a6f15eeba8c7152, 0xaf6c97d1f3357bfe, 0x0184dbfcf3d9b697, 0x00017ffb7fdbffaf},
    {0x74ba3f0192eff2d8, 0x068d774001691739, 0x489dd53b7725c46c, 0x0001bff9dfc6d4bf},
    {0xe56bde612ceb007f, 0x2ff98b3b8ce6e744, 0xb11166678af0af19, 0x0001fff7ffaaa9aa},
    {0x137a13521a85e6c7, 0xdef30c93251963ff, 0xfb8920348e62fd79, 0x00023ff5df867e65},
    {0x605ab7032731da23, 0x9cbc5f296726884a, 0x68de9ae01d91d3c0, 0x00027ff37f5952e4},
    {0x78570fd5c6d38315, 0x0be6984dadb6bbf5, 0xba2178302b08f2b5, 0x0002bff0df222717},
    {0x4936fa69223e2dfd, 0x18c7a5b64c0d1c9e, 0x309d65ad1fa7ee3a, 0x0002ffedfedffaf0},
    {0xe08de993f6910bd6, 0x1dbe8390321a728c, 0x8de01f1801866c4d, 0x00033feade91ce5c},
    {0xb28ef99b5606013d, 0xee264c6b205cc167, 0x13bf711ca29338be, 0x00037fe77e36a14a},
    {0xb12d0b0a8c117433, 0x5844c42e0be93c16, 0x845f3c3fd7a1f4f8, 0x0003bfe3ddcd73a4},
    {0xd04a982ee9114520, 0xfd1ceded8aab5dfe, 0x22377809b89b262b, 0x0003ffdffd554556},
    {0xc8fb216e48417bc7, 0x5cd8e1bc88e00c66, 0xb01a366bea825f67, 0x00043fdbdccd1647},
    {0xb1cffc0e60074fa7, 0xa77611b27ceddf71, 0x7139a763f4064004, 0x00047fd77c33e660},
    {0x14c5d36a77f5ff31, 0x43831acc0f94dba8, 0x292e1cd99d4dfa0e, 0x0004bfd2db88b586},
    {0x29c986d2d2d44947, 0x100cbd6be6ab95a4, 0x1bfc0eb95bb80f34, 0x0004ffcdfaca839d},
    {0xe6710cd1ac38b053, 0x2b4f4897051549cc, 0x0e1a1f4aca3dee01, 0x00053fc8d9f85088},
    {0x8b67abc324bae29a, 0x7d61411f0387f5d9, 0x44771fc32f30140f, 0x00057fc379111c28},
    {0x6445dc0e575e8cf0, 0x6cd1f95e2feccb8b, 0x848015140ffe5504, 0x0005bfbdd813e65d},
    {0x5915541e140a632e, 0xfb21c59e3f38ff87, 0x14263cf5d3bfe12f, 0x0005ffb7f6ffaf06},
    {0x0bc2317285ac40d5, 0x10081b6f79217bad, 0xb9e5132e752ea1b5, 0x00063fb1d5d375fe},
    {0xbbe0360c9ed1852d, 0xe19b43a205787d0d, 0xbc34180765770860, 0x00067fab94917b22},
    {0x98e33492990d0648, 0x39d84484f5bb0dbb, 0xe2d65de564909223, 0x0006bfa4f3325e4b},
    {0xb22c1deae47eb6a4, 0xe5c9194d71918aef, 0x76692dbfe1b81243, 0x0006ff9e11b83f52},
    {0xaea3aa929b770d53, 0xc943e3d88efd92b7, 0x3fcc74b4e7976b3e, 0x00073f96f0221e0d},
    {0xc31ab293b923b85a, 0xf7017fe11ebb62f5, 0x88887bd38eb2b64e, 0x00077f8f8e6efa51},
    {0x11484590f615ee81, 0x7815a17f5a860d87, 0x1ad3eecb1ad1e194, 0x0007bf87ec9dd3f3},
    {0xe8eb77e3b924980d, 0x166d038fcecda47c, 0x4199e2d62cc632ce, 0x0007ff800aadaac4},
    {0x5a66d4b97ade5d07, 0x248f7da9cfe07695, 0xc87fdde2093f1cef, 0x00083f77e89d7e95},
    {0xfac70c32d5356e89, 0xfff56ad581624ccf, 0xfbebddf1f561d1e3, 0x00087f6f866c4f36},
    {0xffa122c54ed8e80b, 0x7f673c8a56582a37, 0xa90a60bea9d6f4e2, 0x0008bf66e4191c75},
    {0xa0b40316eedbb398, 0xa41a07f854ead999, 0x1dd46b91dd01ccad, 0x0008ff5e01a2e61e},
    {0xca46a52ec2dd42da, 0x76311b964042947e, 0x285d50c01dc36958, 0x00093f54ff0d4bfb},
    {0x0d13b828543d1e2e, 0xefb3e28d1e9cb71d, 0x17aa2b76d39c2c23, 0x00097f4b9c4e2dd6},
    {0x698a1552e51c843a, 0x8656c070b3a44013, 0xbd789519de4db055, 0x0009bf41f9690b76},
    {0xb4dae79487ce6a28, 0xc84aa80f9d2d03ea, 0x6b2f4408b91ca950, 0x0009ff38165ce4a3},
    {0x0424c72f33c29d58, 0x1335c96f6e586c6c, 0xf31fa1000410a41c, 0x000a3f2df328b920},
    {0x1665c39269536764, 0xbe8475544c276fff, 0xa88bd05da7da04cd, 0x000a7f238fcb88b2},
    {0xde326e28b851fffb, 0x75f1d954ce88491a, 0x5facbba115c8951c, 0x000abf18ec44531a},
    {0xa752017bbd54f65a, 0x5039a290ea6c6bd9, 0x6c26b63625448604, 0x000aff0e28979818},
    {0xb7b97fc338f6ebb0, 0x45943358406187a2, 0xa46e1f1f53913518, 0x000b3f0304b9776b},
    {0xd1f6ed526ea3be49, 0x81319f8cf4e07463, 0x60f835e09792b3a7, 0x000b7ef7a0ae50d1},
    {0x403e5749d130b0e1, 0xa8b0baaf2f151992, 0x7a149babce9733f7, 0x000bbeebfc752405},
    {0xa09e5183ff22ad2c, 0x29e7aae390445c03, 0x4927e9d85bd6fb11, 0x000bfee0180cf0c2},
    {0xfdbb1f75632bb995, 0xc8ce585c656eda9f, 0xa74a1001383c1e1f, 0x000c3ed4137ad6c0},
    {0xf9f3762a9637749d, 0x5008bf0239567dcb, 0xef53b58170328ef7, 0x000c7ec7aeb1b5b7},
    {0x36dd49f799f301b1, 0x904c2d7f6d872c30, 0x0016bfeac8719f5e, 0x000cbebb09b68d5e},
    {0x6ddd7ebf642e028c, 0x10c13fa8772b7a9d, 0x378758062f9812ba, 0x000cfeae24885d67},
    {0x3695df621d7caffe, 0x08b06f7d5f1d7100, 0x7429fdf526c0f278, 0x000d3ea11f2cc586},
    {0xc5db1f79002e05c0, 0xcab102a7d6389311, 0x13730109fa5ea9ca, 0x000d7e93b995a56d},
    {0x7761d72a3a5221e3, 0xb4cc1750fa560cb1, 0xfa68d1dca4ae2f75, 0x000dbe8613c87cca},
    {0x5425b45c0744957d, 0x6eed66f76e9f9d2a, 0x8befe6279f607c8b, 0x000dfe782dc44b4e},
    {0x68623b8390da5558, 0xf887e4fe12ecd246, 0xa9de087b2fd141e7, 0x000e3e6a278f30a4},
    {0x9f21dc60ba1c71ba, 0xbc70ff21a8b50cd4, 0xb98ff9d266020dfe, 0x000e7e5bc11a0c78},
    {0xd7782ebbe4248dd5, 0xce939a2685b43537, 0xa431810f47111ba9, 0x000ebe4d1a6ade74},
    {0x77d2f211afa528df, 0x7433a47a98151d08, 0xd0983afd8c01c949, 0x000efe3e53882640},
    {0xeeb2ea79b925e4c1, 0x7f7dfb4d1d8a2cc1, 0x25bfb39059ca72ba, 0x000f3e2f2c620384},
    {0xc1844cb9f9f0f235, 0x45e77d3cf622d787, 0x127a709e15abc853, 0x000f7e1fc4fed5e4},
    {0x271022a8bb50cc05, 0x0dfe8b66cdf804a8, 0x813f5ef437a4b435, 0x000fbe103d657d04},
    {0x70ef537b4bdd0950, 0xf8e18adb3e112901, 0xde028828c92649b8, 0x000ffe0055855887},
    {0x1c872cb7ed6340ab, 0x2fe07ade9dabb259, 0x1be5794d89130da4, 0x00103df02d65280f},
    {0x4ede079c86a12fd2, 0x9245116dc91c5385, 0xa78d9fde49536ae6, 0x00107ddfe50c2b39},
    {0xb84a779f0f69b9be, 0x14a2ca1154dd6ae8, 0x7569e2aa8968efca, 0x0010bdcf3c6901a5},
    {0x608994b7f4163c57, 0xd73c9935bff25fe8, 0xfa1ed4175133463c, 0x0010fdbe738b4aee},
    {0x9b10067dfd6eae82, 0x72bb20a65ebbe96b, 0x27193d226dfcdd39, 0x00113dad4a6126b1},
    {0xe03156e8d0f6d1e5, 0xee30dccb61657d66, 0x78cdf809e2adf5d1, 0x00117d9be0f1f485},
    {0xfeccd4c47ae310c3, 0xc2fa91d9fbc04d8a, 0xe16e275ca4d23e17, 0x0011bd8a57459403},
    {0xbd5bd74153f1972b, 0xebe5b0ceee32992c, 0xe114e43448f374c6, 0x0011fd786d4964c2},
    {0x910e19ea61347815, 0xbf85c46a1c782937, 0x6ece0f0744d2e7bb, 0x00123d66630e4657},
    {0xf7ff101243031d40, 0x2b34b3ebe97a051f, 0x0bfa32677d6027bf, 0x00127d53f8811855},
    {0x8f8a5ea91b3d4d8c, 0xc89a5e336c495bce, 0xb44b3dbdec63670d, 0x0012bd416db33a4d},
    {0xfebc137a54e91085, 0x5c2163d034cde5e3, 0xec32672b94bf6004, 0x0012fd2e82910bd1},
    {0x4a1322f72d17d353, 0x0715bf18570ca5fa, 0xb266f4fd0eda724a, 0x00133d1b772c6c70},
    {0xe46f0f5fa6175d47, 0xbacd5d03b96f6c80, 0x9042129fe4f5fafa, 0x00137d080b713bb7},
    {0x059b7da163c11f7a, 0x7b6f5d938f5995f4, 0x85d399220a296166, 0x0013bcf47f71d932},
    {0xe4807e151563b36f, 0x8bbc58e007b9920b, 0x218cfb39a0ffb7f4, 0x0013fce0b323a46c},
    {0xb02e49f03e02566f, 0xe349941143ee5e65, 0x6836eb785dfe89e5, 0x00143ccc867b7ced},
    {0x9c9697ab06ad5882, 0x9b7bbe929b9ec9f2, 0xe8b18513dfe5c7c4, 0x00147cb8398c823d},
    {0xee570dc29f0dd892, 0xcf7584ad5b22dbbd, 0xb0ec53545da557c8, 0x0014bca38c4153e3},
    {0x2913b42335ec5b94, 0x6859047e21e745f2, 0x4cbba2a2112f6ea4, 0x0014fc8ebead9163},
    {0xb29932db25caa935, 0x9d4f17d57f72bc7d, 0xd24ab6477eef6a9c, 0x00153c79b0c5fa3f},
    {0x507dec37bd771783, 0x49401810b575c3b9, 0xd3009a62eb98229a, 0x00157c64427ecdfa},
    {0x17c83d910226351f, 0x0344cdea6e43e6c9, 0x62b36da0bb4f237a, 0x0015bc4eb3ec6c14},
    {0x926a9babe7d45ee8, 0xfa2e9782be1502de, 0x1c209627fa21aecd, 0x0015fc38e503340b},
    {0xa95b16c44250aa58, 0x118a98f513fee723, 0x1854e0594beb647e, 0x00163c22b5b7055c},
    {0x5eaf69305ce8a373, 0x5c9608438dd01d27, 0xeedcaf7a98c77b8e, 0x00167c0c661cff82},
    {0xe1d0e8e65aeb70bb, 0x90d963e55915501a, 0xc17bff6e1afcf889, 0x0016bbf5d62921f9},
    {0x8766fd25f398b3c3, 0xb06c50f7989299e9, 0x2fc2c2edc14a204b, 0x0016fbdf05da6c39},
    {0x5621988504056a1d, 0x13e32151d7916a92, 0x5b63b3fb63ef24c0, 0x00173bc7f52fddb8},
    {0x64a877cdb04f74e2, 0xac0d93431d48e088, 0xe5327cced9b0bed5, 0x00177bb0841cb5ec},
    {0xb988e3e9267c26cc, 0xb924bf528b0233a8, 0xf655bc6f092cf555, 0x0017bb98f2b7544a},
    {0xc55f6fc28c79d37f, 0xdc377b347d9f1393, 0x37400f96c49f3942, 0x0017fb8120f31845},
    {0x9ba25f4a7ec3e767, 0x66759019a1f1b594, 0xd26ce730cd4cb490, 0x00183b690ecf014c},
    {0x0cf639027dd26137, 0x00afcf0ff680ada2, 0x7498e8f5a6784a8e, 0x00187b50bc4a0ed1},
    {0xf07db535da3b90d3, 0x04533d7ebe8baf81, 0x4cc806075429d637, 0x0018bb3829634041},
    {0xac2bd3fbca5150a0, 0xb71e5c57d88ee442, 0x0bd4c372dd21e912, 0x0018fb1f360d1509},
    {0x514c95e444297c91, 0x475490a38ac2f20a, 0xe514753ffca5b9ec, 0x00193b06225f6c93},
    {0x2b8ce0e12cf30a2e, 0x42f01e9fdacc7897, 0x8f977b7f030fbbb6, 0x00197aecce4ce64b},
    {0x90317fd32fc19b3a, 0xa8e04aafa109ff35, 0x43bc9cf2e2c29ede, 0x0019bad339d48198},
    {0xaccef7f2c7618b34, 0x89d9498c92f3bf3a, 0xbc48605dd0712b30, 0x0019fab964f53de0},
    {0x757558addf371a77, 0xd8f56c320ffcbf5c, 0x366b2486a36eae25, 0x001a3a9f4fae1a8a},
    {0xc14e046ff738b73d, 0x3077037de034cfab, 0x71c7387a7e05767c, 0x001a7a84f9fe16f8},
    {0x75a6382cfb519de4, 0x3595608c032f8642, 0xb076f40abe855bac, 0x001aba6a63e4328d},
    {0xebe07c996d590d2c, 0x3ed838ab102010fd, 0xb712d08739bc4ad7, 0x001afa4f8d5f6caa},
    {0xfbe5dde5d47f47e4, 0x89ce15824083879b, 0xccb781b4bf8acdb2, 0x001b3a34766ec4ae},
    {0x9d20eda40c02ea0c, 0x84810282053fbe73, 0xba3b25620af7538e, 0x001b7a193f1ef9f7},
    {0xb8db52b2e28f215f, 0x8c2d580d95f91aba, 0xcb9ccd39b280a1e0, 0x001bb9fda753abe1},
    {0xcbb17c2ae8b10a82, 0x4470cbc1603823db, 0xd06078e77b0b5dc0, 0x001bf9e1cf1979c7},
    {0x582d1e9003c43990, 0x10561b7dbc500063, 0x19f0030d1134ee0b, 0x001c39c5b66f6303},
    {0xee2df6e5a4413687, 0xf6c36ca071a971f7, 0x7c580117239045f4, 0x001c79a95d5466eb},
    {0xc335429d97c6acf8, 0x30d6cfc770fef36e, 0x4e4ddd9db27a63d0, 0x001cb98cc3c784d7},
    {0x641d387bb8546dec, 0x5944eca41aa95420, 0x6865f4ec2f98c504, 0x001cf97009d63c1b},
    {0x00a21684dc74c831, 0x178141d940f8434d, 0x24808df19236b897, 0x001d3952ef62ac0b},
    {0xc0ccee946a7b5b42, 0xbe8e04a5c33fb072, 0x64237f78b1631f09, 0x001d7935947a33f8},
    {0x585b380e86f538b3, 0xe91de3c2865cca21, 0x88e3d3e00916a993, 0x001db917f91bd333},
    {0x0d8dcd4c39bbf1f1, 0x83ac3c3ba2f8d3ff, 0x74e6a8aaa590408e, 0x001df8fa3d55890b},
    {0x84a9bef7d8502af2, 0x1d4eda98727c6a63, 0x8e87ad400db40666, 0x001e38dc210874cd},
    {0xb40aa6426e9abd57, 0xcfd486e406494f5a, 0xc26ef900d4778946, 0x001e78bdc44275c5},
    {0xb4e9dc6cce5a6fea, 0x45c7af773ab69f89, 0x7a837e7a42b4dd99, 0x001eb89f4711eb3e},
    {0xb71ddb3225b6a595, 0xaf153fac2f74d350, 0xa60ae68cd64908af, 0x001ef88069573480},
    {0xfd1ce337b4dcaded, 0x83c27298c9bc8612, 0xbaa428bca02b0ab7, 0x001f38614b2090d3},
    {0x908a8adb1b6918ed, 0xe3de4eab55b63b9b, 0xa6f0b0d2a782780e, 0x001f78420c7cbf7d},
    {0x7fcd5f837a2c2dc5, 0x80734267c55488ce, 0xe9cd0f1610386b8d, 0x001fb8226d4b5fc2},
    {0xd3eef7dfd1780687, 0xc80ba05e0f7bd669, 0x78c78e854f901c01, 0x001ff802adab10e6},
};

// ln 2 rounded at 2^-256, least significant word first.
inline constexpr u256 log_ln2_accurate = {{0x8a0d175b8baafa2c, 0x40f343267298b62d, 0xc9e3b39803f2f6af, 0xb17217f7d1cf79ab}};

namespace log_detail {

using i128 = __int128;

constexpr int fold_from = 107;      // first stage-1 bin that folds a factor 2
constexpr int stage2_centre = 128;  // log_stage2[j + 128] is bin j
constexpr u128 one_127 = static_cast<u128>(1) << 127;
// ln 2 truncated at 2^-128 (0.26 of its last unit below ln 2).
constexpr u128 ln2_fast = (static_cast<u128>(0xb17217f7d1cf79abu) << 64) | 0xc9e3b39803f2f6afu;

// Two's complement views: u128 and u256 hold signed values modulo 2^width.
NELTA_ELEMENTARY_HOT bool is_negative(u128 a) { return (a >> 127) != 0; }
NELTA_ELEMENTARY_HOT bool is_negative(const u256& a) { return (a.limb[3] >> 63) != 0; }
NELTA_ELEMENTARY_HOT u256 negate(const u256& a) { return u256{} - a; }
NELTA_ELEMENTARY_HOT u128 magnitude(u128 a) { return is_negative(a) ? -a : a; }
NELTA_ELEMENTARY_HOT u256 magnitude(const u256& a) { return is_negative(a) ? negate(a) : a; }
NELTA_ELEMENTARY_HOT u128 shift_right_signed(u128 a, int n) {  // floor(a / 2^n)
  return static_cast<u128>(static_cast<i128>(a) >> n);
}
NELTA_ELEMENTARY_HOT u256 complement(const u256& a) {
  return u256{{~a.limb[0], ~a.limb[1], ~a.limb[2], ~a.limb[3]}};
}
NELTA_ELEMENTARY_HOT u256 shift_right_signed(const u256& a, int n) {  // floor(a / 2^n)
  return is_negative(a) ? complement(complement(a) >> n) : a >> n;
}

// floor(a * b / 2^256) of signed a, b: the unsigned product's high half,
// corrected for each negative factor.
NELTA_ELEMENTARY_HOT u256 mul_high_signed(const u256& a, const u256& b) {
  u256 r = mul_high(a, b);
  if (is_negative(a)) r = r - b;
  if (is_negative(b)) r = r - a;
  return r;
}

// floor(a * r / 2^shift) where the caller knows the result fits (the high
// word is taken modulo 2^128 and the sum comes out right).
NELTA_ELEMENTARY_HOT u128 mul_shift(u128 a, u64 r, int shift) {
  const u128 lo = static_cast<u128>(low(a)) * r;
  const u128 hi = static_cast<u128>(high(a)) * r;
  return (hi << (64 - shift)) + (lo >> shift);
}
NELTA_ELEMENTARY_HOT u256 mul_shift(const u256& a, u64 r, int shift) {
  u64 carry;
  u256 p = mul_u64(a, r, &carry) >> shift;
  p.limb[3] |= carry << (64 - shift);
  return p;
}

// floor(a * b / 2^128) less 0, 1 or 2: the low product and the carries out
// of the middle ones dropped, one multiplication fewer.
NELTA_ELEMENTARY_HOT u128 mul_high_short(u128 a, u128 b) {
  return static_cast<u128>(high(a)) * high(b) + high(static_cast<u128>(low(a)) * high(b)) +
         high(static_cast<u128>(high(a)) * low(b));
}

NELTA_ELEMENTARY_HOT u128 entry_value(const log_table_entry& e) { return (static_cast<u128>(e.high) << 64) | e.low; }
NELTA_ELEMENTARY_HOT u256 entry_value(const u64 (&e)[4]) { return u256{{e[0], e[1], e[2], e[3]}}; }

// x = 2^exponent * (1 + y) / (r1 * r2); see the method above.  The fast
// path keeps y's sign and |y| at 2^-127, the accurate one y in two's
// complement at 2^-255.
struct log_reduction_fast {
  int exponent;
  int i;
  int j;
  bool negative;
  u128 y;
};
struct log_reduction_accurate {
  int exponent;
  int i;
  int j;
  u256 y;
};

// For a significand of 64 bits, m * R1 and then * R2 are exact in 128 bits.
NELTA_ELEMENTARY_HOT log_reduction_fast reduce(u64 m, int e) {
  const int i = static_cast<int>(((m >> 54) + 1) >> 1) - 256;
  const u128 a = static_cast<u128>(m) * log_stage1[i].r;  // 1 + y1 at 2^-79, < 2^80
  const u128 y1_rounded = a - (static_cast<u128>(1) << 79) + (static_cast<u128>(1) << 62);
  const int j = static_cast<int>(static_cast<i128>(y1_rounded) >> 63);
  const u64 r2 = log_stage2[j + stage2_centre].r;
  const u128 w = static_cast<u128>(low(a)) * r2 + (static_cast<u128>(high(a) * r2) << 64);  // at 2^-112
  const u128 one = static_cast<u128>(1) << 112;
  const bool negative = w < one;
  return {e + (i >= fold_from ? 1 : 0), i, j, negative, (negative ? one - w : w - one) << 15};
}

// For 128 bits (log1p), each product floored at 2^-127: y within 2^-126 below.
NELTA_ELEMENTARY_HOT log_reduction_fast reduce(u128 m, int e) {
  const int i = static_cast<int>(((m >> 118) + 1) >> 1) - 256;
  const u128 a = mul_shift(m, log_stage1[i].r, 16);  // 1 + y1 at 2^-127
  const u128 y1 = a - one_127;
  const int j = static_cast<int>(static_cast<i128>(shift_right_signed(y1 + (static_cast<u128>(1) << 110), 111)));
  const u128 w = mul_shift(a, log_stage2[j + stage2_centre].r, 33);
  const bool negative = w < one_127;
  return {e + (i >= fold_from ? 1 : 0), i, j, negative, negative ? one_127 - w : w - one_127};
}

NELTA_ELEMENTARY_HOT log_reduction_accurate reduce(const u256& m, int e) {
  const int i = static_cast<int>(((m.limb[3] >> 54) + 1) >> 1) - 256;
  const u256 one_255 = u256{{0, 0, 0, u64{1} << 63}};
  const u256 a = mul_shift(m, log_stage1[i].r, 16);  // 1 + y1 at 2^-255
  const u256 y1 = a - one_255;
  const u256 rounded = y1 + u256{{0, 0, 0, u64{1} << 46}};  // + 2^238
  const int j = static_cast<int>(static_cast<std::int64_t>(rounded.limb[3]) >> 47);
  const u256 w = mul_shift(a, log_stage2[j + stage2_centre].r, 33);
  return {e + (i >= fold_from ? 1 : 0), i, j, w - one_255};
}

// P(y) = ln(1 + y) / y at 2^-127, from u = |y| at 2^-144 and y's sign.
// Horner on u with every partial sum positive, acc_k = 1/(k + 1) -+ u acc_{k+1}
// (- for y > 0).  Mixed widths, each as wide as its error reaches P through
// u^k: acc_6..acc_3 in 64 bits at 2^-64 (from |y| at 2^-80), acc_2 and acc_1
// at 2^-128, acc_0 at 2^-127.
NELTA_ELEMENTARY_HOT u128 log1p_ratio(u128 u, bool negative) {
  const u64 u_high = high(u);
  const auto step64 = [&](u64 c, u64 acc) {
    const u64 t = high(static_cast<u128>(u_high) * acc) >> 16;
    return negative ? c + t : c - t;
  };
  const u64 acc3 = step64(u64{1} << 62,                                               // 1/4
                          step64(0x3333333333333333u,                                 // 1/5
                                 step64(0x2aaaaaaaaaaaaaaau, 0x2492492492492492u)));  // 1/6, 1/7
  const u128 t2 = ((static_cast<u128>(high(u)) * acc3) >> 16) + ((static_cast<u128>(low(u)) * acc3) >> 80);
  const u128 third = ~static_cast<u128>(0) / 3;  // floor(2^128 / 3)
  const u128 acc2 = negative ? third + t2 : third - t2;
  const u128 t1 = mul_high_short(u, acc2) >> 16;
  const u128 acc1 = negative ? one_127 + t1 : one_127 - t1;  // 1/2 at 2^-128
  const u128 t0 = mul_high_short(u, acc1) >> 17;
  return negative ? one_127 + t0 : one_127 - t0;
}

// The same at 2^-254, y at 2^-256.
NELTA_ELEMENTARY_HOT u256 log1p_ratio(const u256& y) {
  const u256 one = u256{{0, 0, 0, u64{1} << 62}};
  u256 p = div_u64(one, 15);
  for (int k = 13; k >= 0; --k) {
    const u256 c = div_u64(one, static_cast<u64>(k + 1));
    p = (k % 2 == 0 ? c : negate(c)) + mul_high_signed(p, y);
  }
  return p;
}

// The value of a signed fixed-point sum at 2^-scale, normalised, with an
// error of err_units at that scale.
template <class M>
NELTA_ELEMENTARY_HOT approximation<M> normalise(const M& sum, int scale, u64 err_units) {
  const M mag = magnitude(sum);
  const int c = leading_zeros(mag);
  M err{};
  std::memcpy(&err, &err_units, sizeof err_units);
  return {is_negative(sum), mantissa_traits<M>::width - 1 - scale - c, mag << c, err << c};
}

// e' ln 2 + L1 + L2 + y P(y) in two's complement at 2^-scale, within err
// units of that scale.
template <class M>
struct log_sum {
  M value;
  int scale;
  u64 err;
};

NELTA_ELEMENTARY_HOT log_sum<u128> table_sum(const log_reduction_fast& r, u128 p) {
  const u128 yp = mul_high_short(r.y, p);  // |y| P(y) at 2^-126
  const u128 t = entry_value(log_stage1[r.i]) + entry_value(log_stage2[r.j + stage2_centre]) +
                 (r.negative ? -yp : yp);
  if (r.exponent == 0) return {t, 126, 6};
  const u64 k = static_cast<u64>(r.exponent < 0 ? -r.exponent : r.exponent);
  const u128 k_ln2 = mul_shift(ln2_fast, k, 15);  // |e'| ln 2 at 2^-113
  return {(r.exponent < 0 ? -k_ln2 : k_ln2) + shift_right_signed(t, 13), 113, 3};
}

NELTA_ELEMENTARY_HOT log_sum<u256> table_sum(const log_reduction_accurate& r, const u256& p) {
  const u256 y_abs = magnitude(r.y);
  const u256 yp = mul_high(y_abs << 1, p);  // at 2^-254
  const u256 t = entry_value(log_stage1_accurate[r.i]) +
                 entry_value(log_stage2_accurate[r.j + stage2_centre]) +
                 (is_negative(r.y) ? negate(yp) : yp);
  if (r.exponent == 0) return {t, 254, 4};
  const u64 k = static_cast<u64>(r.exponent < 0 ? -r.exponent : r.exponent);
  const u256 k_ln2 = mul_shift(log_ln2_accurate, k, 15);  // at 2^-241
  return {(r.exponent < 0 ? negate(k_ln2) : k_ln2) + shift_right_signed(t, 13), 241, 3};
}

// Both table entries zero, and no multiple of ln 2: x within 2^-17 of 1.
template <class R>
NELTA_ELEMENTARY_HOT bool near_one(const R& r) {
  return r.exponent == 0 && (r.i == 0 || r.i == 256) && r.j == 0;
}

// |y| P(y) normalised, y != 0: |y| at 2^-(width - 1), P at 2^-p_scale.
template <class M>
NELTA_ELEMENTARY_HOT approximation<M> near_one_product(bool negative, const M& y_abs, const M& p, int p_scale,
                                                       u64 err_units) {
  constexpr int width = mantissa_traits<M>::width;
  const int s = leading_zeros(y_abs);
  const M n = mul_high(y_abs << s, p);
  const int c = leading_zeros(n);
  M err{};
  std::memcpy(&err, &err_units, sizeof err_units);
  return {negative, width - s - p_scale - c, n << c, err};
}

NELTA_ELEMENTARY_HOT u128 ratio(const log_reduction_fast& r) { return log1p_ratio(r.y << 17, r.negative); }
NELTA_ELEMENTARY_HOT u256 ratio(const log_reduction_accurate& r) { return log1p_ratio(r.y << 1); }

template <class R, class M>
NELTA_ELEMENTARY_HOT approximation<M> log_of(const R& r, bool exact, u64 near_one_err) {
  const M p = ratio(r);
  if (exact && near_one(r)) {
    if constexpr (mantissa_traits<M>::width == 128)
      return near_one_product(r.negative, r.y, p, 127, near_one_err);
    else
      return near_one_product(is_negative(r.y), magnitude(r.y), p, 254, near_one_err);
  }
  const log_sum<M> s = table_sum(r, p);
  return normalise(s.value, s.scale, s.err);
}

}  // namespace log_detail

// ln x for a finite x > 0, x != 1, in the fast path, within 2^-113.8
// relative near 1, else 6 units of 2^-126 (e' = 0) or 3 of 2^-113.
NELTA_ELEMENTARY_HOT approximation<u128> log_fast(const binary80& x) {
  return log_detail::log_of<log_detail::log_reduction_fast, u128>(log_detail::reduce(x.significand, x.exponent),
                                                                  true, 1u << 15);
}

// The same to about 2^-237 relative.
NELTA_ELEMENTARY_COLD approximation<u256> log_accurate(const binary80& x) {
  return log_detail::log_of<log_detail::log_reduction_accurate, u256>(
      log_detail::reduce(make_u256(static_cast<u128>(x.significand) << 64, 0), x.exponent), true, 32);
}

namespace log_detail {

// 1 + x > 0 for e >= -17, as a significand at 2^-255 and an exponent.  In
// units of 2^(f - 254), f = max(e, 0), x's significand sits at bit
// e - f + 191 >= 174 and 1 at bit 254 - f (dropped when f > 254: x >= 2^255).
template <class M>
struct one_plus_x {
  M significand;
  int exponent;
};
NELTA_ELEMENTARY_HOT one_plus_x<u256> one_plus(bool negative, int e, u64 m, u256*) {
  const int f = e > 0 ? e : 0;
  const u256 x_units = make_u256(0, m) << (e - f + 191);
  const u256 one = f <= 254 ? u256{{1, 0, 0, 0}} << (254 - f) : u256{};
  const u256 sum = negative ? one - x_units : x_units + one;  // > 0 since x > -1
  const int c = leading_zeros(sum);
  return {sum << c, f + 1 - c};
}
// The same in 128 bits for the fast path, units of 2^(f - 126): x at bit
// e - f + 63 >= 46, 1 at bit 126 - f, exact unless f > 126 (x >= 2^127,
// where dropping the 1 is within 2^-127 relative, inside the budget).
NELTA_ELEMENTARY_HOT one_plus_x<u128> one_plus(bool negative, int e, u64 m, u128*) {
  const int f = e > 0 ? e : 0;
  const u128 x_units = static_cast<u128>(m) << (e - f + 63);
  const u128 one = f <= 126 ? static_cast<u128>(1) << (126 - f) : 0;
  const u128 sum = negative ? one - x_units : x_units + one;
  const int c = leading_zeros(sum);
  return {sum << c, f + 1 - c};
}

// x = m * 2^(e - 63), e < -17: P(x) from |x| at 2^-144 (fast) or x at 2^-256
// (accurate), truncated; the bits of x below move P by less than 2^-145
// (2^-257), inside its budget.
NELTA_ELEMENTARY_HOT u128 series_ratio(bool negative, int e, u64 m, u128*) {
  const int shift = e + 81;
  return log1p_ratio(shift >= 0    ? static_cast<u128>(m) << shift
                     : shift > -64 ? static_cast<u128>(m >> -shift)
                                   : 0,
                     negative);
}
NELTA_ELEMENTARY_HOT u256 series_ratio(bool negative, int e, u64 m, u256*) {
  const int shift = e + 193;
  const u256 m256 = make_u256(0, m);
  const u256 x = shift >= 0 ? m256 << shift : shift > -64 ? m256 >> -shift
                                                          : u256{};
  return log1p_ratio(negative ? negate(x) : x);
}

// x P(x) normalised, for e < -17.
template <class M>
NELTA_ELEMENTARY_HOT approximation<M> log1p_series(bool negative, int e, u64 m, int p_scale, u64 err_units) {
  constexpr int width = mantissa_traits<M>::width;
  const M p = series_ratio(negative, e, m, static_cast<M*>(nullptr));
  M significand{};
  std::memcpy(&significand, &m, sizeof m);
  const approximation<M> r = near_one_product(negative, significand << (width - 64), p, p_scale, err_units);
  return {negative, r.exponent + e, r.mantissa, r.err};
}

}  // namespace log_detail

// ln(1 + x) for a finite x > -1, x != 0, a long double or a double decoded.
// |x| < 2^-17: x P(x), the series in x itself, relative to x however small x
// is, err as near 1.  |x| >= 2^-17: 1 + x in 256 bits to the kernel, whose
// absolute error is a small relative one since |ln(1 + x)| >= 2^-17.01; the
// fast path forms 1 + x in 128 bits, within 2^-127 relative (0.5 u above).
template <class Decoded>
NELTA_ELEMENTARY_HOT approximation<u128> log1p_fast(const Decoded& x) {
  const bool negative = x.negative;
  const int e = x.exponent;
  const u64 m = x.significand;
  if (e < -17) return log_detail::log1p_series<u128>(negative, e, m, 127, 1u << 15);
  const log_detail::one_plus_x<u128> sum = log_detail::one_plus(negative, e, m, static_cast<u128*>(nullptr));
  return log_detail::log_of<log_detail::log_reduction_fast, u128>(log_detail::reduce(sum.significand, sum.exponent),
                                                                  false, 0);
}

template <class Decoded>
NELTA_ELEMENTARY_COLD approximation<u256> log1p_accurate(const Decoded& x) {
  const bool negative = x.negative;
  const int e = x.exponent;
  const u64 m = x.significand;
  if (e < -17) return log_detail::log1p_series<u256>(negative, e, m, 254, 32);
  const log_detail::one_plus_x<u256> sum = log_detail::one_plus(negative, e, m, static_cast<u256*>(nullptr));
  return log_detail::log_of<log_detail::log_reduction_accurate, u256>(
      log_detail::reduce(sum.significand, sum.exponent), false, 0);
}

// For x^y: ln x for x = significand * 2^(exponent - 63) > 0, significand with
// its top bit set, as +-magnitude * 2^-112 with |error| <= 2^-111 (the sum's
// 3 units of 2^-113 or 6 of 2^-126, and rounding to 2^-112).  Absolute, not
// relative: near x = 1 the result has fewer significant bits.
NELTA_ELEMENTARY_HOT signed_fixed128 log_fixed_fast(u64 significand, int exponent) {
  const log_detail::log_reduction_fast r = log_detail::reduce(significand, exponent);
  const log_detail::log_sum<u128> s = log_detail::table_sum(r, log_detail::ratio(r));
  const int shift = s.scale - 112;
  const u128 mag = log_detail::magnitude(s.value);
  return {log_detail::is_negative(s.value), (mag + (static_cast<u128>(1) << (shift - 1))) >> shift};
}

// The same as +-magnitude * 2^-240 with |error| <= 2^-239.
NELTA_ELEMENTARY_COLD signed_fixed256 log_fixed_accurate(u64 significand, int exponent) {
  const log_detail::log_reduction_accurate r =
      log_detail::reduce(make_u256(static_cast<u128>(significand) << 64, 0), exponent);
  const log_detail::log_sum<u256> s = log_detail::table_sum(r, log_detail::ratio(r));
  const int shift = s.scale - 240;
  const u256 mag = log_detail::magnitude(s.value);
  return {log_detail::is_negative(s.value), (mag + (u256{{1, 0, 0, 0}} << (shift - 1))) >> shift};
}

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
