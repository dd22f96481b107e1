// SPDX-License-Identifier: MIT
// e^t for a signed fixed-point t, the kernel of exp and pow.
//
// Both versions return e^t as an approximation (fixed_point.hpp) with the
// kernel's bound for an exact t, which the callers grow by t's own error.
// The fast one works in 128-bit fixed point (relative error below 2^-113),
// the accurate one in 256-bit fixed point (below 2^-232).
//
// Fast method.  With k' = floor(t * 2^17 / ln2),
//   e^t = 2^(k' >> 17) * 2^(i/256) * 2^(j/2^17) * e^r,
//   i = bits 9..16 of k', j = bits 0..8, r = t - k' * ln2/2^17 in [0, 2^-17.52),
// the two powers of two from tables and e^r - 1 from its Taylor polynomial of
// degree 5.  All arithmetic is unsigned (or two's complement) integer
// arithmetic, exact apart from the truncations the bound counts.
//
// Accurate method.  With k = floor(t / ln2) and r = t - k * ln2 in [0, ln2),
//   e^t = 2^k * (e^(r/2^16))^(2^16),
// e^(r/2^16) from 13 Taylor terms, then squared 16 times.  No table: the
// path is rare, and the squarings cost less than a reader's trust in another
// table.
#ifndef NELTA_MATH_ELEMENTARY_EXP_KERNEL_HPP
#define NELTA_MATH_ELEMENTARY_EXP_KERNEL_HPP

#include <cstdint>

#include "fixed_point.hpp"

namespace nelta {
namespace math {
namespace elementary {

namespace exp_detail {

struct limbs2 {
  u64 hi, lo;
};
inline u128 value(const limbs2& a) { return (static_cast<u128>(a.hi) << 64) | a.lo; }

// floor(2^62 / ln2), for the first guess of the quotient by ln2.
constexpr std::int64_t inverse_ln2 = 0x5c551d94ae0bf85d;

// ln2/2^17 as floor(ln2 * 2^111) (units of 2^-128) and the next 64 bits
// (units of 2^-192, rounded): k' times it is off by under 2^-161 for every
// |k'| < 2^31.6 (|t| < 2^14).
constexpr limbs2 ln2_step = {0x000058b90bfbe8e7u, 0xbcd5e4f1d9cc01f9u};
constexpr u64 ln2_step_low = 0x7b57a079a193394cu;

// 1/6, 1/24, 1/120 in units of 2^-64, rounded.
constexpr u64 inverse_3_factorial = 0x2aaaaaaaaaaaaaabu;
constexpr u64 inverse_4_factorial = 0x0aaaaaaaaaaaaaabu;
constexpr u64 inverse_5_factorial = 0x0222222222222222u;

// ln2 as floor(ln2 * 2^254) and the next 64 bits (units of 2^-318, rounded).
constexpr u256 ln2_accurate = {{0x628345d6e2eabe8au, 0xd03cd0c99ca62d8bu, 0xf278ece600fcbdabu,
                                0x2c5c85fdf473de6au}};
constexpr u64 ln2_accurate_low = 0xf9ee1d881b7aeb26u;

// 2^(i/256) for i = 0..255, and 2^(j/2^17) for j = 0..511, in units of
// 2^-127 (values in [1, 2)), each rounded to nearest: error at most 2^-128,
// relative.  Printed by gen/exp_tables.cpp (MPFR at 1024 bits).
constexpr limbs2 exp2_coarse[256] = {
    {0x8000000000000000u, 0x0000000000000000u},
    {0x8058d7d2d5e5f6b0u, 0x94d589f608ee4aa2u},
    {0x80b1ed4fd999ab6cu, 0x25335719b6e6fd20u},
    {0x810b40a1d81406d4u, 0x0cef03ab14a66550u},
    {0x8164d1f3bc030773u, 0x7be56527bd14def5u},
    {0x81bea1708dde6055u, 0xa047bab784691314u},
    {0x8218af4373fc25ebu, 0x9c7cd106d23f3768u},
    {0x8272fb97b2a5894cu, 0x3793aa0d08c818fbu},
    {0x82cd8698ac2ba1d7u, 0x3e2a475b46520bffu},
    {0x83285071e0fc4546u, 0x90950cc78d29f057u},
    {0x8383594eefb6ee36u, 0xe201d4ec3d93f684u},
    {0x83dea15b9541b132u, 0x334544586ffe6d47u},
    {0x843a28c3acde4046u, 0x1af92eca13fd1582u},
    {0x8495efb3303efd2fu, 0xf38ffeb805e1418au},
    {0x84f1f656379c1a29u, 0x0f03062c26b5ba5du},
    {0x854e3cd8f9c8c95du, 0x16c873d1d378c1cau},
    {0x85aac367cc487b14u, 0xc5c95b8c2154c1b2u},
    {0x86078a2f23642a9fu, 0x3120da439de139d7u},
    {0x8664915b923fba03u, 0xdb82dc49ee2f4556u},
    {0x86c1d919caef5c87u, 0xd6437819d2bd2d28u},
    {0x871f61969e8d1010u, 0x3a1727c57b52a956u},
    {0x877d2afefd4e256cu, 0x48c8757fbc915a95u},
    {0x87db357ff698d791u, 0x9048eec50a1328a7u},
    {0x88398146b919f1d4u, 0x6eb1692fdd53eae0u},
    {0x88980e8092da8527u, 0x5df8d76c98c67563u},
    {0x88f6dd5af155ac6bu, 0x75611f8091c09a2au},
    {0x8955ee03618e5fdcu, 0x95d69926b4717b94u},
    {0x89b540a7902557a3u, 0xbdc116dc8c41c9a5u},
    {0x8a14d575496efd9au, 0x080ca1d92c3680c2u},
    {0x8a74ac9a79896e46u, 0xe17c640bb54a0880u},
    {0x8ad4c6452c728924u, 0x06ab9eeab09dfc95u},
    {0x8b3522a38e1e1031u, 0xe47705d43464e763u},
    {0x8b95c1e3ea8bd6e6u, 0xfbe4628758a53c90u},
    {0x8bf6a434adde0084u, 0xf1ff1562d3210f95u},
    {0x8c57c9c4646f4dddu, 0xfb85cd1e1282e4beu},
    {0x8cb932c1bae97a95u, 0x5bb0be2fc1058a5au},
    {0x8d1adf5b7e5ba9e5u, 0xb4c7b4968e41ad36u},
    {0x8d7ccfc09c50e2f7u, 0xf0b496d24ffd47a7u},
    {0x8ddf042022e69cd5u, 0x8f395a213f1afcd6u},
    {0x8e417ca940e35a01u, 0x2ef0021f191cf149u},
    {0x8ea4398b45cd53c0u, 0x2dc0144c8783d4c6u},
    {0x8f073af5a2013520u, 0x44feee692437dd30u},
    {0x8f6a8117e6c8e5c4u, 0x0cffb0890e8f2827u},
    {0x8fce0c21c6726481u, 0x5b6bed0a147a1e4au},
    {0x9031dc431466b1dcu, 0x775814a8494e87e2u},
    {0x9095f1abc540ca6bu, 0x25a59f95591d3369u},
    {0x90fa4c8beee4b12au, 0x97e9494a5eda5b0fu},
    {0x915eed13c89689d3u, 0x4fb5577d69ec8f1cu},
    {0x91c3d373ab11c336u, 0x0fd6d8e0ae5ac9d8u},
    {0x9228ffdc10a051acu, 0xfcc911ca996308c7u},
    {0x928e727d9531f9acu, 0x155bef4f4a408d4eu},
    {0x92f42b88f673aa7cu, 0x34495863658add37u},
    {0x935a2b2f13e6e92bu, 0xd339940e9d924ee7u},
    {0x93c071a0eef94bc0u, 0xcf80bf3ced7215a4u},
    {0x9426ff0fab1c04b6u, 0x78ae781e504b3fedu},
    {0x948dd3ac8ddb7ed3u, 0x38dd7bfe34302f47u},
    {0x94f4efa8fef70961u, 0x2e8afad12551de54u},
    {0x955c5336887894d5u, 0x179cdd2deb188865u},
    {0x95c3fe86d6cc7feeu, 0xf52329c7e55c4221u},
    {0x962bf1cbb8d9755fu, 0xd74b2295db70edd2u},
    {0x96942d3720185a00u, 0x48ea9b683a9c22c5u},
    {0x96fcb0fb20ac4ba2u, 0xd9ff779c3306ab72u},
    {0x97657d49f17ab08eu, 0x507a2ea91c19d7b1u},
    {0x97ce9255ec4357abu, 0x0eaab35095b52861u},
    {0x9837f0518db8a96fu, 0x46ad23182e42f6f6u},
    {0x98a1976f7597e995u, 0x9a3f3f3fcd09b8c5u},
    {0x990b87e266c189a9u, 0xce78e18047c36ef2u},
    {0x9975c1dd47518c77u, 0x42f869619cf2439cu},
    {0x99e0459320b7fa64u, 0xe43086cb34b5fcafu},
    {0x9a4b13371fd166cau, 0x58a6cf77e5beb8a5u},
    {0x9ab62afc94ff864au, 0x311a3b1b9d79c6b7u},
    {0x9b218d16f441d63cu, 0xebb5f9347a27e2ecu},
    {0x9b8d39b9d54e5538u, 0xa2a817a2a3cc3f1fu},
    {0x9bf93118f3aa4cc1u, 0x46ac2629b8815747u},
    {0x9c6573682ec32c2du, 0x4e586cdf686429dfu},
    {0x9cd200db8a0774cau, 0xcb406e3ad9773804u},
    {0x9d3ed9a72cffb750u, 0xde494cf050e99b0bu},
    {0x9dabfdff6367a2a9u, 0x8cdc4dffe30eb47cu},
    {0x9e196e189d472420u, 0x00f9145ac79bbaf0u},
    {0x9e872a276f0b98ffu, 0x46846142638811bau},
    {0x9ef5326091a111adu, 0xa0911f09ebb9fdd1u},
    {0x9f6386f8e28ba650u, 0x99c84736435e6432u},
    {0x9fd228256400dd05u, 0xfb80d520c197dc61u},
    {0xa041161b3d0121bdu, 0xdf8b6f4d0484a2c7u},
    {0xa0b0510fb9714fc2u, 0x192dc79edb0fd9a9u},
    {0xa11fd9384a344cf7u, 0x3a47e99d64571a93u},
    {0xa18faeca8544b6e3u, 0x8221ca08667640f1u},
    {0xa1ffd1fc25cea188u, 0x0be9704c0029ada6u},
    {0xa27043030c496818u, 0x9b7a04ef80cfdea8u},
    {0xa2e102153e918f9eu, 0x6f99f41381c73d2eu},
    {0xa3520f68e802bb92u, 0x897a2c914ecbefa0u},
    {0xa3c36b345991b47bu, 0xe1e25775199c692au},
    {0xa43515ae09e6809eu, 0x0d1db4831781e1efu},
    {0xa4a70f0c95768ec4u, 0xd76a1b661607d701u},
    {0xa5195786be9ef339u, 0x6c5e7a37cac3230fu},
    {0xa58bef536dbeb6edu, 0xa4780d7681030488u},
    {0xa5fed6a9b15138eau, 0x1cbd7f621710701bu},
    {0xa6720dc0be08a20bu, 0xc52d2157ab991a23u},
    {0xa6e594cfeee86b1du, 0x9b778d4f06624259u},
    {0xa7596c0ec55ff55bu, 0x505a3450b5b8623cu},
    {0xa7cd93b4e9653569u, 0x9ec5b4d5039f72afu},
    {0xa8420bfa298f70d1u, 0x24da4dba32f60bd9u},
    {0xa8b6d5167b320e08u, 0x97a96426c110c874u},
    {0xa92bef41fa77771bu, 0x3395e0808475ed17u},
    {0xa9a15ab4ea7c0ef8u, 0x541e24ec3531fa73u},
    {0xaa1717a7b5693979u, 0x26d192d5f7dddb31u},
    {0xaa8d2652ec907629u, 0x76310121a6533932u},
    {0xab0386ef48868de0u, 0x923d2e22820c8895u},
    {0xab7a39b5a93ed337u, 0x658023b2759e0079u},
    {0xabf13edf162675e8u, 0xce6eb508c771633bu},
    {0xac6896a4be3fe929u, 0x5e15b9a1de79764au},
    {0xace0413ff83e5d03u, 0xa62373033e27431eu},
    {0xad583eea42a14ac6u, 0x4980a8c8f59a2ec4u},
    {0xadd08fdd43d01491u, 0x0bd67b983cca3b70u},
    {0xae493452ca35b80eu, 0x258dc0b4c35101ecu},
    {0xaec22c84cc5c9465u, 0x2b0ae97537a936e8u},
    {0xaf3b78ad690a4374u, 0xdf26101ccbb35033u},
    {0xafb51906e75b8661u, 0x5221c32306e4386au},
    {0xb02f0dcbb6e04583u, 0xb7ac9524371d9a75u},
    {0xb0a957366fb7a3c9u, 0x67c9570984dea5c3u},
    {0xb123f581d2ac258fu, 0x87d037e96d215d8eu},
    {0xb19ee8e8c94feb08u, 0xe217d72c9cab9711u},
    {0xb21a31a66618fe3bu, 0x7c38a6276cd27208u},
    {0xb295cff5e47db4a3u, 0x8546cb183ee9fed3u},
    {0xb311c412a9112489u, 0x3ecf14dc798a519cu},
    {0xb38e0e38419fae17u, 0x8cda7939ecc7d67au},
    {0xb40aaea2654b9840u, 0xe2b913dcf9938360u},
    {0xb487a58cf4a9c180u, 0x4bd9aeb445c9c1c5u},
    {0xb504f333f9de6484u, 0x597d89b3754abe9fu},
    {0xb58297d3a8b9f0d1u, 0xc7a964d4e87196bcu},
    {0xb60093a85ed5f76bu, 0xb54cc007a799fef6u},
    {0xb67ee6eea3b22b8fu, 0x5536de2e611e77f3u},
    {0xb6fd91e328d17791u, 0x07165f0ddd541a5au},
    {0xb77c94c2c9d725e8u, 0xd16c3ca6e9bcae4au},
    {0xb7fbefca8ca41e7cu, 0x3f0da79f109dffceu},
    {0xb87ba337a1743833u, 0xac89a8b54cbd898du},
    {0xb8fbaf4762fb9ee9u, 0x1b879778566b65a2u},
    {0xb97c143756844dbeu, 0xabfa653a71b9dc81u},
    {0xb9fcd2452c0b9deau, 0xe4d27345588c1571u},
    {0xba7de9aebe5fea08u, 0xffac314dc38da102u},
    {0xbaff5ab2133e45fbu, 0x74d519d24593838cu},
    {0xbb81258d5b704b6fu, 0x0ee2d228feff0a32u},
    {0xbc034a7ef2e9fb0cu, 0xd7014042c595d95fu},
    {0xbc85c9c560e7b269u, 0x350c555ba7bde9dfu},
    {0xbd08a39f580c36beu, 0xa8811fb66d0faf7au},
    {0xbd8bd84bb67ed482u, 0x894f72e46efb3f23u},
    {0xbe0f6809860993e2u, 0x499a22c9bab1596eu},
    {0xbe935317fc378237u, 0xbb7f6e57167312d1u},
    {0xbf1799b67a731082u, 0xe815d0abcbf0b851u},
    {0xbf9c3c248e2486f8u, 0x0ee306cee52467c3u},
    {0xc0213aa1f0d08db0u, 0x6f33b24d1aa75383u},
    {0xc0a6956e8836ca8cu, 0x86e1a2a3a9ae34a7u},
    {0xc12c4cca66709456u, 0x7c457d59a50087b5u},
    {0xc1b260f5ca0fbb33u, 0x73463be57aa79440u},
    {0xc238d2311e3d6672u, 0x97b5cbe3204a9b88u},
    {0xc2bfa0bcfad907c8u, 0xb16e0e9bd260d2c7u},
    {0xc346ccda24976407u, 0x20ec856128b83a42u},
    {0xc3ce56c98d21b15du, 0x2d7d2db47bcd0d31u},
    {0xc4563ecc5334cb32u, 0x985e6f96a74eb094u},
    {0xc4de8523c2c07baau, 0x72a88ea405500139u},
    {0xc5672a115506daddu, 0x3e2ad0c964dd9f37u},
    {0xc5f02dd6b0bbc3d9u, 0x6bdf88688dcf2779u},
    {0xc67990b5aa245f79u, 0x550e68b0e2aec255u},
    {0xc70352f04336c51du, 0xd6b206c9a348e8b1u},
    {0xc78d74c8abb9b15cu, 0xc13a2e3976c0277eu},
    {0xc817f681416452b2u, 0x5950bfc7fa4cd576u},
    {0xc8a2d85c8ffe2c45u, 0x30da34fb5b8700e1u},
    {0xc92e1a9d517f0ecbu, 0xaa059c6248097ed9u},
    {0xc9b9bd866e2f27a2u, 0x80e1f92a0511697eu},
    {0xca45c15afcc72623u, 0xc298682d266ad65fu},
    {0xcad2265e4290774du, 0xa41b4ad07e37be3fu},
    {0xcb5eecd3b38597c8u, 0xb4d301cc6ed4e242u},
    {0xcbec14fef2727c5cu, 0xf4907c8f45ebf6ddu},
    {0xcc799f23d11510e5u, 0x5ed51263c7641a28u},
    {0xcd078b86503dcdd1u, 0x884dc62339bdf58du},
    {0xcd95da6a9ff06444u, 0xf63641255d03ecfdu},
    {0xce248c151f8480e3u, 0xe235838f95f2c6edu},
    {0xceb3a0ca5dc6a55du, 0x282b844fb99d5cc9u},
    {0xcf4318cf191918c1u, 0x2653c7326370087du},
    {0xcfd2f4683f94eeb5u, 0x631550e053253c3au},
    {0xd06333daef2b2594u, 0xd6d45c6559a4d502u},
    {0xd0f3d76c75c5db8cu, 0xc31dd17ce1cdbf98u},
    {0xd184df6251699ac6u, 0x0b8fbb86d56aa3fdu},
    {0xd2164c023056bcabu, 0x0ff4ec09dbf148b1u},
    {0xd2a81d91f12ae45au, 0x12248e57c3de4028u},
    {0xd33a5457a3029054u, 0x3d58c19c0d98dc35u},
    {0xd3ccf099859ac379u, 0x6fd958ac78d4c3cbu},
    {0xd45ff29e0972c560u, 0xf309a8bd4ae80f87u},
    {0xd4f35aabcfedfa1fu, 0x5921deffa6262c5bu},
    {0xd5872909ab75d189u, 0xc31dae94544ca179u},
    {0xd61b5dfe9f9bce06u, 0xdcb3518932fe39f2u},
    {0xd6aff9d1e13ba2fdu, 0xe776d6371c9672d5u},
    {0xd744fccad69d6af4u, 0x39a68bb9902d3fdeu},
    {0xd7da67311797f569u, 0xa07e19d426692969u},
    {0xd870394c6db32c84u, 0x21566fe37b65072fu},
    {0xd9067364d44a929bu, 0xa04940ead973be13u},
    {0xd99d15c278afd7b5u, 0xfe873deca3e12bacu},
    {0xda3420adba4d8704u, 0x4e10b1041b7ec1acu},
    {0xdacb946f2ac9cc71u, 0xc40888b2439e38b9u},
    {0xdb63714f8e295255u, 0x1e6a5107edc5e87cu},
    {0xdbfbb797daf23755u, 0x3d840d5a9e29aa64u},
    {0xdc9467913a4f1c91u, 0xbd35669347454448u},
    {0xdd2d818508324c20u, 0x659e357ada3f94b9u},
    {0xddc705bcd378f7f0u, 0x56971b4b4efd6e4bu},
    {0xde60f4825e0e9123u, 0xdd07a2d9e8466859u},
    {0xdefb4e1f9d1037f1u, 0xecee4f8ad256c9abu},
    {0xdf9612deb8f04420u, 0x46b8128c71a24fd0u},
    {0xe031430a0d99e627u, 0x5a55e0435cbd2054u},
    {0xe0ccdeec2a94e111u, 0x065895048dd333cau},
    {0xe168e6cfd3295d23u, 0x5d3d06eb451d4a1eu},
    {0xe2055afffe83d368u, 0xa6fc1078c14529b3u},
    {0xe2a23bc7d7d91225u, 0xe0e49276b5e5d8d4u},
    {0xe33f8972be8a5a51u, 0x09bfe90795980eedu},
    {0xe3dd444c46499618u, 0x94441daaaa6db8cfu},
    {0xe47b6ca0373da88du, 0x65e24402e2216edbu},
    {0xe51a02ba8e26d680u, 0xd412ef2f70b028a4u},
    {0xe5b906e77c8348a8u, 0x1e5e8f4a4edbb0edu},
    {0xe658797368b3a716u, 0xef83cffb7b6bc085u},
    {0xe6f85aaaee1fce22u, 0x7c4ac7d628df28b0u},
    {0xe798aadadd5b9cbeu, 0xe2c8f240151d1780u},
    {0xe8396a503c4bdc68u, 0x791790d0ac70c7deu},
    {0xe8da9958464b42aau, 0xc6c43346ddb3498du},
    {0xe97c38406c4f8c56u, 0xf091cc4f51012da6u},
    {0xea1e4756550eb27bu, 0x6a77eb42c28a105fu},
    {0xeac0c6e7dd24392eu, 0xd02d75b3706e54fbu},
    {0xeb63b7431736983fu, 0xd0f49502cb40362eu},
    {0xec0718b64c1cbddcu, 0x27ce824402fc25f6u},
    {0xecaaeb8ffb03ab40u, 0xa5b7735ed7c986e3u},
    {0xed4f301ed9942b84u, 0x600d2db6a64bfb12u},
    {0xedf3e6b1d418a491u, 0x21cdb28e8377be38u},
    {0xee990f980da3025bu, 0x4aef1e031851c991u},
    {0xef3eab20e032bc6bu, 0x55ae30c8ae253e7fu},
    {0xefe4b99bdcdaf5cbu, 0x46561cf6948db913u},
    {0xf08b3b58cbe8b76au, 0x56b2151c05e270c6u},
    {0xf13230a7ad094509u, 0x3b0fd0bd6d3233f4u},
    {0xf1d999d8b7708cc1u, 0x6b79c0472eac5c37u},
    {0xf281773c59ffb139u, 0xe8980a9cc8f47a4bu},
    {0xf329c9233b6bae9cu, 0x0078add48cb237c0u},
    {0xf3d28fde3a641a5au, 0xa4594191bc33ac54u},
    {0xf47bcbbe6db9fddeu, 0xed6fe9f569e4c1acu},
    {0xf5257d152486cc2cu, 0x7b9d0c7aed980fc3u},
    {0xf5cfa433e6537290u, 0x65e4527c9e33781eu},
    {0xf67a416c733f846du, 0x81897dca4e77a310u},
    {0xf7255510c4288238u, 0xd1b490ead1a26392u},
    {0xf7d0df730ad13bb8u, 0xfe90d496d60fb6ebu},
    {0xf87ce0e5b2094d9bu, 0xbff35cfc575603f7u},
    {0xf92959bb5dd4ba74u, 0x34b7e1b1c86a6357u},
    {0xf9d64a46eb939f35u, 0x2d2e093e4110a051u},
    {0xfa83b2db722a033au, 0x7c25bb14315d7fcdu},
    {0xfb3193cc4227c3f4u, 0x6f66a72687c5c9a9u},
    {0xfbdfed6ce5f09c48u, 0x9da5ff395ecae2e7u},
    {0xfc8ec01121e447bbu, 0x455d621825da76ceu},
    {0xfd3e0c0cf486c174u, 0x853f3a5931e0ee03u},
    {0xfdedd1b496a89f34u, 0xc46757b38a53619bu},
    {0xfe9e115c7b8f884bu, 0xadd25995e79d2f09u},
    {0xff4ecb59511ec8a5u, 0x301ba217ef18dd7cu},
};
constexpr limbs2 exp2_fine[512] = {
    {0x8000000000000000u, 0x0000000000000000u},
    {0x80002c5c8dade4d7u, 0x1776c0f4dbea67d6u},
    {0x800058b92abbae02u, 0x030c5fa5256f41feu},
    {0x80008515d72960d4u, 0xd72e4dd784856215u},
    {0x8000b17292f702a3u, 0xaa22beacca949013u},
    {0x8000ddcf5e2498c2u, 0x9408a743cac2c69du},
    {0x80010a2c38b22885u, 0xaed7bf5d327a3a20u},
    {0x80013689229fb741u, 0x166081ff622828d9u},
    {0x800162e61bed4a48u, 0xe84c2e1a463473dau},
    {0x80018f43249ae6f1u, 0x441cc72b30320114u},
    {0x8001bba03ca8928eu, 0x4b2d15e0b047e68fu},
    {0x8001e7fd64165274u, 0x20b0a8be6ed35eceu},
    {0x8002145a9ae42bf6u, 0xe9b3d4c106428682u},
    {0x800240b7e112246au, 0xcd1bb601dd27e399u},
    {0x80026d1536a04123u, 0xf3a6305b0086b5bbu},
    {0x800299729b8e8776u, 0x87e9f00afe581051u},
    {0x8002c5d00fdcfcb6u, 0xb6566a58c048be1fu},
    {0x8002f22d938ba638u, 0xad33de3766afee8bu},
    {0x80031e8b269a8950u, 0x9ca354ea23beaca8u},
    {0x80034ae8c909ab52u, 0xb69ea2a816e8200bu},
    {0x800377467ad91193u, 0x2ef8674028829792u},
    {0x8003a3a43c08c166u, 0x3b5c0ebce5a15e1du},
    {0x8003d0020c98c020u, 0x134dd2085c27595bu},
    {0x8003fc5fec891314u, 0xf02ab78ff71272b2u},
    {0x800428bddbd9bf99u, 0x0d2893e85affca64u},
    {0x8004551bda8acb00u, 0xa7560a7142e8b4fdu},
    {0x80048179e89c3a9fu, 0xfd9a8df95d188313u},
    {0x8004add8060e13cbu, 0x50b66162285b1387u},
    {0x8004da3632e05bd6u, 0xe3429843d1643041u},
    {0x800506946f131816u, 0xf9b11791106fb57fu},
    {0x800532f2baa64ddfu, 0xda4c963b071a83deu},
    {0x80055f51159a0285u, 0xcd389dd51e743d18u},
    {0x80058baf7fee3b5du, 0x1c718b38e549cb93u},
    {0x8005b80df9a2fdbau, 0x13cc8f29eea8b4e3u},
    {0x8005e46c82b84ef1u, 0x00f7aef9b09b3739u},
    {0x800610cb1b2e3456u, 0x3379c52b631d31e7u},
    {0x80063d29c304b33du, 0xfcb28217df49d908u},
    {0x800669887a3bd0fcu, 0xafda6c917ec23456u},
    {0x800695e740d392e6u, 0xa202e287fb4c6950u},
    {0x8006c24616cbfe50u, 0x2a1619ac4eabd0b9u},
    {0x8006eea4fc25188du, 0xa0d7201492b1d78au},
    {0x80071b03f0dee6f3u, 0x60e1dcdfe187ab67u},
    {0x80074762f4f96ed5u, 0xc6ab10da3630b2aau},
    {0x800773c20874b589u, 0x308057204d45d01eu},
    {0x8007a0212b50c061u, 0xfe8825c385e97278u},
    {0x8007cc805d8d94b4u, 0x92c1ce6dc2f46f9du},
    {0x8007f8df9f2b37d5u, 0x51057f054c5babd9u},
    {0x8008253ef029af18u, 0x9f044250b0ce8d07u},
    {0x8008519e5088ffd2u, 0xe448009aa78e39cdu},
    {0x80087dfdc0492f58u, 0x8a338055f27da4f7u},
    {0x8008aa5d3f6a42fdu, 0xfc0266c1406a6508u},
    {0x8008d6bccdec4017u, 0xa6c9388b0f8e5814u},
    {0x8009031c6bcf2bf9u, 0xf9755a75904a13f7u},
    {0x80092f7c19130bf9u, 0x64cd11fa881822feu},
    {0x80095bdbd5b7e56au, 0x5b6f85ef34b90d0du},
    {0x8009883ba1bdbda1u, 0x51d4bf282f982d6bu},
    {0x8009b49b7d2499f2u, 0xbe4da91d51695528u},
    {0x8009e0fb67ec7fb3u, 0x1904128d95ff3a51u},
    {0x800a0d5b62157436u, 0xdbfaae23005ab3edu},
    {0x800a39bb6b9f7cd2u, 0x830d13167ef2c2e8u},
    {0x800a661b848a9edau, 0x8befbdd3d03567f0u},
    {0x800a927bacd6dfa3u, 0x7630109d6741466bu},
    {0x800abedbe4844481u, 0xc334543050d81481u},
    {0x800aeb3c2b92d2c9u, 0xf63bb8681889d868u},
    {0x800b179c82028fd0u, 0x945e54e2ae18f2f0u},
    {0x800b43fce7d380eau, 0x248d29a44b16f773u},
    {0x800b705d5d05ab6bu, 0x2f921fbb58ba512eu},
    {0x800b9cbde19914a8u, 0x401009e455ecb620u},
    {0x800bc91e758dc1f5u, 0xe282a52dbd92678au},
    {0x800bf57f18e3b8a8u, 0xa53e999bed0a400bu},
    {0x800c21dfcb9afe15u, 0x18717acd0ae68f85u},
    {0x800c4e408db3978fu, 0xce21c89ceddec4d4u},
    {0x800c7aa15f2d8a6du, 0x5a2eefc903f9e56bu},
    {0x800ca7024008dc02u, 0x52514a9439f1d2e6u},
    {0x800cd363304591a3u, 0x4e1a216ae2cf5eb2u},
    {0x800cffc42fe3b0a4u, 0xe6f3ab869fbf2bd1u},
    {0x800d2c253ee33e5bu, 0xb8210f92481f5ed7u},
    {0x800d58865d44401cu, 0x5ebe644dd1c61c2au},
    {0x800d84e78b06bb3bu, 0x79c0b1323980d4a5u},
    {0x800db148c82ab50du, 0xa9f5ef156bcc60aau},
    {0x800dddaa14b032e7u, 0x920508ce2dc5e9b3u},
    {0x800e0a0b70973a1du, 0xd66ddbd80654a281u},
    {0x800e366cdbdfd005u, 0x1d8938f7278c4df3u},
    {0x800e62ce5689f9f2u, 0x0f88e4dc5848949eu},
    {0x800e8f2fe095bd39u, 0x567798c8de012934u},
    {0x800ebb917a031f2fu, 0x9e39033266d6bbd5u},
    {0x800ee7f322d22529u, 0x9489c866f3d8bc5au},
    {0x800f1454db02d47bu, 0xe8ff8330c383ebacu},
    {0x800f40b6a295327bu, 0x4d08c57a3c79bc3eu},
    {0x800f6d187989447cu, 0x73ed18f1d87081bau},
    {0x800f997a5fdf0fd4u, 0x12ccffae0f5c6ff8u},
    {0x800fc5dc559699d6u, 0xe0a1f4d142d16956u},
    {0x800ff23e5aafe7d9u, 0x963e6d2da99d9c76u},
    {0x80101ea06f2aff30u, 0xee4dd7e93b9cf18cu},
    {0x80104b029307e531u, 0xa5549f219dc54738u},
    {0x80107764c6469f30u, 0x79b028900e6b7f17u},
    {0x8010a3c708e73282u, 0x2b96d62d51c15a07u},
    {0x8010d0295ae9a47bu, 0x7d1806d59e8c2449u},
    {0x8010fc8bbc4dfa71u, 0x321c16ec8b14317fu},
    {0x801128ee2d1439b8u, 0x10646100fa4d28aeu},
    {0x80115550ad3c67a4u, 0xdf8b3e7109372044u},
    {0x801181b33cc6898cu, 0x6904080dfc788a48u},
    {0x8011ae15dbb2a4c3u, 0x781b16c02e30f0bau},
    {0x8011da788a00be9eu, 0xd9f5c42afc04823eu},
    {0x801206db47b0dc73u, 0x5d926b50b5606f22u},
    {0x8012333e14c30395u, 0xd3c8693689f816d4u},
    {0x80125fa0f137395bu, 0x0f481d88787b05deu},
    {0x80128c03dd0d8317u, 0xe49aeb3d3d83c47bu},
    {0x8012b866d845e621u, 0x2a23393a42bf75ceu},
    {0x8012e4c9e2e067cbu, 0xb81c72f78e4e47e6u},
    {0x8013112cfcdd0d6cu, 0x689b0923b25cb48au},
    {0x80133d90263bdc58u, 0x178c7247bcf592edu},
    {0x801369f35efcd9e3u, 0xa2b72b6b280cfa61u},
    {0x80139656a7200b63u, 0xe9bab8b7c9c3f612u},
    {0x8013c2b9fea5762du, 0xce0fa61dc4e509e8u},
    {0x8013ef1d658d1f96u, 0x330787f779998897u},
    {0x80141b80dbd70cf1u, 0xfdccfbad7657bafdu},
    {0x801447e461834396u, 0x1563a85a6909d8e0u},
    {0x80147447f691c8d7u, 0x62a83f6f106dd30eu},
    {0x8014a0ab9b02a20au, 0xd0507d562dadef14u},
    {0x8014cd0f4ed5d485u, 0x4aeb2a187632347du},
    {0x8014f973120b659bu, 0xc0e01a0085aaabc4u},
    {0x801525d6e4a35aa3u, 0x22702e3ed0526f05u},
    {0x8015523ac69db8f0u, 0x61b5558d956b8c7au},
    {0x80157e9eb7fa85d8u, 0x72a28cd4d1f3bae9u},
    {0x8015ab02b8b9c6b0u, 0x4b03dfce3391dfffu},
    {0x8015d766c8db80ccu, 0xe27e69a90bbc68cau},
    {0x801603cae85fb983u, 0x329055ae4318743fu},
    {0x8016302f17467628u, 0x3690dfe44d11d008u},
    {0x80165c93558fbc10u, 0xebb055b31babc792u},
    {0x801688f7a33b9092u, 0x50f81688138ac577u},
    {0x8016b55c0049f901u, 0x674a947a0036c75au},
    {0x8016e1c06cbafab3u, 0x316354ed0896a447u},
    {0x80170e24e88e9afcu, 0xb3d6f136a3a425acu},
    {0x80173a8973c4df32u, 0xf51317418d58f2fbu},
    {0x801766ee0e5dccaau, 0xfd5e8a31bbd45008u},
    {0x80179352b85968b9u, 0xd6d9230854b9ae44u},
    {0x8017bfb771b7b8b4u, 0x8d7bd147a2c810d0u},
    {0x8017ec1c3a78c1f0u, 0x2f189b970baa4398u},
    {0x80181881129c89c1u, 0xcb5aa06705ffe573u},
    {0x801844e5fa23157eu, 0x73c616950f9f4564u},
    {0x8018714af10c6a7bu, 0x3bb84e0fa4101317u},
    {0x80189daff7588e0du, 0x3867b07a333ee2a1u},
    {0x8018ca150d078589u, 0x80e3c1d11869839fu},
    {0x8018f67a32195645u, 0x2e15210d91442bc3u},
    {0x801922df668e0595u, 0x5abd88c9b55774e7u},
    {0x80194f44aa6598cfu, 0x2377cfe46d972eb8u},
    {0x80197ba9fda01547u, 0xa6b7ea256c320408u},
    {0x8019a80f603d8054u, 0x04cae8e12499f3e8u},
    {0x8019d474d23ddf49u, 0x5fd6fb9cc3c59e89u},
    {0x801a00da53a1377cu, 0xdbdb70b228aa660cu},
    {0x801a2d3fe4678e43u, 0x9eb0b5f3dcef634au},
    {0x801a59a58490e8f2u, 0xd00859510dd92ea6u},
    {0x801a860b341d4cdfu, 0x996d0979856e7d08u},
    {0x801ab270f30cbf5fu, 0x26429681a3d59105u},
    {0x801aded6c15f45c6u, 0xa3c5f28658ea8054u},
    {0x801b0b3c9f14e56bu, 0x410d32511e0e4da2u},
    {0x801b37a28c2da3a2u, 0x2f078dfbf02ed6d1u},
    {0x801b640888a985c0u, 0xa07d61954a0797bbu},
    {0x801b906e9488911bu, 0xca102dc41e9b4194u},
    {0x801bbcd4afcacb08u, 0xe23a986bd3e626f0u},
    {0x801be93ada7038ddu, 0x21506d503dc97c89u},
    {0x801c15a11478dfedu, 0xc17e9eb9992f6ed8u},
    {0x801c42075de4c58fu, 0xfecb461887680c9cu},
    {0x801c6e6db6b3ef19u, 0x1715a4aa09bf064bu},
    {0x801c9ad41ee661deu, 0x4a16241b7d4a42a3u},
    {0x801cc73a967c2334u, 0xd95e572e96f1484du},
    {0x801cf3a11d753872u, 0x0858fa5d5fad7cc2u},
    {0x801d2007b3d1a6ebu, 0x1c49f47e3103386du},
    {0x801d4c6e599173f5u, 0x5c4e5767b1b3b035u},
    {0x801d78d50eb4a4e6u, 0x115c6094d2a7b46eu},
    {0x801da53bd33b3f12u, 0x864379c8cc134553u},
    {0x801dd1a2a72547d0u, 0x07ac39b31ad1fd17u},
    {0x801dfe098a72c473u, 0xe41864937dfc4fa1u},
    {0x801e2a707d23ba53u, 0x6be2ecddf4b5a007u},
    {0x801e56d77f382ec3u, 0xf13ff3debc332bd8u},
    {0x801e833e90b0271au, 0xc83cca5e4dfbcc59u},
    {0x801eafa5b18ba8adu, 0x46bff1455e608da8u},
    {0x801edc0ce1cab8d0u, 0xc4891a40db2e1c02u},
    {0x801f0874216d5cdau, 0x9b312865ea97071du},
    {0x801f34db70739a20u, 0x262a30d5ea56dbb8u},
    {0x801f6142cedd75f6u, 0xc2bf7b626f0e137fu},
    {0x801f8daa3caaf5b3u, 0xd015833143d6db3au},
    {0x801fba11b9dc1eacu, 0xaf29f7606a12af7fu},
    {0x801fe6794670f636u, 0xc2d3bbaa1970cfd9u},
    {0x802012e0e26981a7u, 0x6fc2e908c02d8891u},
    {0x80203f488dc5c654u, 0x1c80ce5b038a531bu},
    {0x80206bb04885c992u, 0x316ff107c07ecd48u},
    {0x8020981812a990b7u, 0x18cc0da20ca28749u},
    {0x8020c47fec312118u, 0x3eaa188d374fa894u},
    {0x8020f0e7d51c800bu, 0x10f83ea0cafe6bcbu},
    {0x80211d4fcd6bb2e4u, 0xff7de5cc8ed971aeu},
    {0x802149b7d51ebefbu, 0x7bdbadbc888aeb29u},
    {0x8021761fec35a9a3u, 0xf98b707cfe429aa1u},
    {0x8021a28812b07833u, 0xede0431e78f4ac82u},
    {0x8021cef0488f3000u, 0xd0067659c6d16730u},
    {0x8021fb588dd1d660u, 0x19039733fdf5b263u},
    {0x802227c0e27870a7u, 0x43b66fa27f54760bu},
    {0x802254294683042bu, 0xccd7072ef9d8d0c9u},
    {0x80228091b9f19643u, 0x32f6a39b6dc12616u},
    {0x8022acfa3cc42c42u, 0xf67fc9863033042bu},
    {0x8022d962cefacb80u, 0x99b63d0def07e1b2u},
    {0x802305cb70957951u, 0xa0b70275b4d2b36eu},
    {0x8023323421943b0bu, 0x91785ec8ed1e59ccu},
    {0x80235e9ce1f71603u, 0xf3c9d87f68e4e68fu},
    {0x80238b05b1be0f90u, 0x51543821633fba9au},
    {0x8023b76e90e92d06u, 0x359988eb86507be9u},
    {0x8023e3d77f7873bbu, 0x2df51972f062e3e0u},
    {0x802410407d6be904u, 0xc99b7c49394765e7u},
    {0x80243ca98ac39238u, 0x999a88a077e6ae89u},
    {0x80246912a77f74acu, 0x30d95aef480dfb05u},
    {0x8024957bd39f95b5u, 0x24185594d0744982u},
    {0x8024c1e50f23faa9u, 0x09f1217cc8f861edu},
    {0x8024ee4e5a0ca8ddu, 0x7ad6aec38117b797u},
    {0x80251ab7b459a5a8u, 0x11153559e69e239eu},
    {0x802547211e0af65eu, 0x68d235a98c8e784au},
    {0x8025738a9720a056u, 0x200c7938b243ed5au},
    {0x80259ff41f9aa8e4u, 0xd69c134e4acc6565u},
    {0x8025cc5db7791560u, 0x2e326196047b8c58u},
    {0x8025f8c75ebbeb1du, 0xca5a0cc450b6cf2du},
    {0x8026253115632f73u, 0x5077093a6bfa2cedu},
    {0x8026519adb6ee7b6u, 0x67c697aa6615e10au},
    {0x80267e04b0df193cu, 0xb95f45bb2aa4e72cu},
    {0x8026aa6e95b3c95bu, 0xf030eeac89bc5884u},
    {0x8026d6d889ecfd69u, 0xb904bbfb40d3a2b7u},
    {0x802703428d8ababbu, 0xc27d260503e5986eu},
    {0x80272faca08d06a7u, 0xbd15f4ac86ca5bb1u},
    {0x80275c16c2f3e683u, 0x5b243ffd86ca220du},
    {0x80278880f4bf5fa4u, 0x50d670d0d468d2a2u},
    {0x8027b4eb35ef7760u, 0x543441705d6a7e2du},
    {0x8027e1558684330du, 0x1d1ebe3b3710b120u},
    {0x80280dbfe67d9800u, 0x65504649a8909fdeu},
    {0x80283a2a55dbab8fu, 0xe85c8c1135c22d28u},
    {0x80286694d49e7311u, 0x63b09608aa07cad8u},
    {0x802892ff62c5f3dau, 0x9692bf4c236f34f4u},
    {0x8028bf6a00523341u, 0x4222b8411e0b073au},
    {0x8028ebd4ad43369bu, 0x2959873a7f852d29u},
    {0x8029183f6999033eu, 0x1109891ca2ea2ca2u},
    {0x802944aa35539e7fu, 0xbfde720164ad4b3du},
    {0x8029711510730db5u, 0xfe5d4ddc2ee58e56u},
    {0x80299d7ffaf75636u, 0x96e4811e05c395edu},
    {0x8029c9eaf4e07d57u, 0x55abc95994405276u},
    {0x8029f655fe2e886eu, 0x08c43de739049597u},
    {0x802a22c116e17cd0u, 0x8018508913897e00u},
    {0x802a4f2c3ef95fd4u, 0x8d6bce0f1171be5cu},
    {0x802a7b97767636d0u, 0x045bdefafc1bbf80u},
    {0x802aa802bd580718u, 0xba5f0824866c9ddcu},
    {0x802ad46e139ed604u, 0x86c52b5d5ad40250u},
    {0x802b00d9794aa8e9u, 0x42b788152988d66cu},
    {0x802b2d44ee5b851cu, 0xc938bbfdb6fed43bu},
    {0x802b59b072d16ff4u, 0xf724c3aeea94f19eu},
    {0x802b861c06ac6ec7u, 0xab30fb4add7ca75du},
    {0x802bb287a9ec86eau, 0xc5ec1f21e9da13f0u},
    {0x802bdef35c91bdb4u, 0x29be4c56ba1cfa1eu},
    {0x802c0b5f1e9c1879u, 0xbae9018258929b88u},
    {0x802c37caf00b9c91u, 0x5f871f583f306f23u},
    {0x802c6436d0e04f50u, 0xff8ce94a6797b3ceu},
    {0x802c90a2c11a360eu, 0x84c8062d5b51df04u},
    {0x802cbd0ec0b9561fu, 0xdadf80dc4445e7c0u},
    {0x802ce97acfbdb4dau, 0xef53c8dcfd666db5u},
    {0x802d15e6ee275795u, 0xb17eb3042398bcdbu},
    {0x802d42531bf643a6u, 0x12937a1926d4ad6eu},
    {0x802d6ebf592a7e62u, 0x059ebf7a5b7d6077u},
    {0x802d9b2ba5c40d1fu, 0x7f868bc10bf2d8e8u},
    {0x802dc79801c2f534u, 0x770a4f658a5c7168u},
    {0x802df4046d273bf6u, 0xe4c2e36342ac2edfu},
    {0x802e2070e7f0e6bcu, 0xc32289dcccdaefcdu},
    {0x802e4cdd721ffadcu, 0x0e74eebfff5d789bu},
    {0x802e794a0bb47daau, 0xc4df286a01d25cd1u},
    {0x802ea5b6b4ae747eu, 0xe65fb84b5fe8c56bu},
    {0x802ed2236d0de4aeu, 0x74ce8b8c1c80144eu},
    {0x802efe9034d2d38fu, 0x73dcfbafc50064e7u},
    {0x802f2afd0bfd4677u, 0xe915cf3984ebea27u},
    {0x802f5769f28d42bdu, 0xdbdd3a5039a929ccu},
    {0x802f83d6e882cdb7u, 0x5570df6286861528u},
    {0x802fb043edddecbau, 0x60e7cfcae8f3ff61u},
    {0x802fdcb1029ea51du, 0x0b328c73ccfc7156u},
    {0x8030091e26c4fc35u, 0x631b067ba1eedb26u},
    {0x8030358b5a50f759u, 0x79449fd8ef47237eu},
    {0x803061f89d429bdfu, 0x602c2bfe69cd14bbu},
    {0x80308e65ef99ef1du, 0x2c27f07f08eca7ebu},
    {0x8030bad35156f668u, 0xf367a5b21c472dd4u},
    {0x8030e740c279b718u, 0xcdf47757617d5607u},
    {0x803113ae43023682u, 0xd5b1053b1a32140fu},
    {0x8031401bd2f079fdu, 0x265963da224662e0u},
    {0x80316c89724486ddu, 0xdd831d06064de68bu},
    {0x803198f720fe627bu, 0x1a9d30891a3c6c51u},
    {0x8031c564df1e122au, 0xfef014ca904c4924u},
    {0x8031f1d2aca39b43u, 0xad9db772901d96b6u},
    {0x80321e40898f031bu, 0x4ba17e0e4e0e4f17u},
    {0x80324aae75e04f07u, 0xffd046b422cb4708u},
    {0x8032771c7197845fu, 0xf2d868a7a31a0707u},
    {0x8032a38a7cb4a879u, 0x4f41b4fdb7db8335u},
    {0x8032cff89737c0aau, 0x416d7740b647b221u},
    {0x8032fc66c120d248u, 0xf796761478620291u},
    {0x803328d4fa6fe2abu, 0xa1d0f3da75a6b055u},
    {0x803355434324f728u, 0x720aaf55dbf0f840u},
    {0x803381b19b401515u, 0x9c0ae44fa89a2b5fu},
    {0x8033ae2002c141c9u, 0x55724c3ac1d1a169u},
    {0x8033da8e79a88299u, 0xd5bb1ed8102d8aa0u},
    {0x803406fcfff5dcddu, 0x563912da9874a117u},
    {0x8034336b95a955eau, 0x12195e8b95a0b984u},
    {0x80345fda3ac2f316u, 0x4662b86e931a33a5u},
    {0x80348c48ef42b9b8u, 0x31f557e5872c4a5au},
    {0x8034b8b7b328af26u, 0x158af5d4edb2437cu},
    {0x8034e5268674d8b6u, 0x33b6cd47e2fd7f82u},
    {0x8035119569273bbeu, 0xd0e59c143ef4691bu},
    {0x80353e045b3fdd96u, 0x335da37eb06a44b9u},
    {0x80356a735cbec392u, 0xa33ea8ded8afe02fu},
    {0x803596e26da3f30au, 0x6a81f643675d2274u},
    {0x8035c3518def7153u, 0xd4fa5b1636537b99u},
    {0x8035efc0bda143c5u, 0x30542cc065f93510u},
    {0x80361c2ffcb96fb4u, 0xcc15474e79ada248u},
    {0x8036489f4b37fa78u, 0xf99d0e14747631c3u},
    {0x8036750ea91ce968u, 0x0c246c51f5e45eb2u},
    {0x8036a17e166841d8u, 0x58bdd5d657348320u},
    {0x8036cded931a0920u, 0x365547a4c8a58ad9u},
    {0x8036fa5d1f324495u, 0xfdb048986f098707u},
    {0x803726ccbab0f990u, 0x096dea08818f22a6u},
    {0x8037533c65962d64u, 0xb606c86c67c3f7e7u},
    {0x80377fac1fe1e56au, 0x61cd0bffd7cfc683u},
    {0x8037ac1be99426f7u, 0x6cec6966f4e88b26u},
    {0x8037d88bc2acf762u, 0x396a22526dff77ffu},
    {0x803804fbab2c5c01u, 0x2b2506239ca6ce82u},
    {0x8038316ba3125a2au, 0xa7d57290a4309a73u},
    {0x80385ddbaa5ef735u, 0x170d544891064e59u},
    {0x80388a4bc1123876u, 0xe23827977839415bu},
    {0x8038b6bbe72c2346u, 0x749af90a974c0ea7u},
    {0x8038e32c1cacbcfau, 0x3b5466147434d66eu},
    {0x80390f9c61940ae8u, 0xa55c9db0fd986094u},
    {0x80393c0cb5e21268u, 0x23856109ab3e211eu},
    {0x8039687d1996d8cfu, 0x287a04199ebd1e73u},
    {0x803994ed8cb26374u, 0x28bf6e51c461b989u},
    {0x8039c15e0f34b7adu, 0x9ab41b3cf44c580cu},
    {0x8039edcea11ddad1u, 0xf6901b2413c8f096u},
    {0x803a1a3f426dd237u, 0xb66513b236df790bu},
    {0x803a46aff324a335u, 0x561e4098c21d372cu},
    {0x803a7320b3425321u, 0x538074338c96f371u},
    {0x803a9f9182c6e752u, 0x2e2a182d02240e4fu},
    {0x803acc0261b2651eu, 0x67932e2245d277deu},
    {0x803af8735004d1dcu, 0x830d504754938a14u},
    {0x803b24e44dbe32e3u, 0x05c3b20b2821c594u},
    {0x803b51555ade8d88u, 0x76bb20bbda1f712du},
    {0x803b7dc67765e723u, 0x5ed2042ac76e1c16u},
    {0x803baa37a354450au, 0x48c05f50b3bf0303u},
    {0x803bd6a8dea9ac93u, 0xc117d0f1ed5c5824u},
    {0x803c031a29662316u, 0x56439442712b6e1fu},
    {0x803c2f8b8389ade8u, 0x9888818a0ee7c616u},
    {0x803c5bfced145261u, 0x1a050ec88d9700d8u},
    {0x803c886e660615d6u, 0x6eb15059d035b349u},
    {0x803cb4dfee5efd9fu, 0x2c5ef999fa9d1e0fu},
    {0x803ce151861f0f11u, 0xeab95d8996a1c8a2u},
    {0x803d0dc32d464f85u, 0x43456f71b96affd4u},
    {0x803d3a34e3d4c44fu, 0xd161c388290337d9u},
    {0x803d66a6a9ca72c8u, 0x32468f93822151e7u},
    {0x803d93187f276045u, 0x0505ab8f5e2ac58eu},
    {0x803dbf8a63eb921cu, 0xea8a9250796eadcau},
    {0x803debfc58170da6u, 0x859a6228d999b9ecu},
    {0x803e186e5ba9d838u, 0x7ad3dd8bf463026au},
    {0x803e44e06ea3f729u, 0x70af6bb2d671c1b6u},
    {0x803e715291056fd0u, 0x0f7f19404a7bf116u},
    {0x803e9dc4c2ce4783u, 0x016e98e5009dc9aeu},
    {0x803eca3703fe8398u, 0xf2834403b5ea29b9u},
    {0x803ef6a954962968u, 0x909c1b555c33de15u},
    {0x803f231bb4953e48u, 0x8b71c78d420fd026u},
    {0x803f4f8e23fbc78fu, 0x949699fd3b101836u},
    {0x803f7c00a2c9ca94u, 0x5f768d39c837f455u},
    {0x803fa87330ff4cadu, 0xa15745be40a8a3d4u},
    {0x803fd4e5ce9c5332u, 0x11581290fa872772u},
    {0x804001587ba0e378u, 0x6871ede7741ae648u},
    {0x80402dcb380d02d7u, 0x61777dca7d25378bu},
    {0x80405a3e03e0b6a5u, 0xb91514ba6071d13du},
    {0x804086b0df1c043au, 0x2dd0b2530da01bcfu},
    {0x8040b323c9bef0ebu, 0x800a03f043256ae2u},
    {0x8040df96c3c98210u, 0x71fa6551b8881b23u},
    {0x80410c09cd3bbcffu, 0xc7b4e13f48d39562u},
    {0x8041387ce615a710u, 0x4726322d1d4536fau},
    {0x804164f00e574598u, 0xb814c2dfd8321f8eu},
    {0x8041916346009defu, 0xe420af10c025e445u},
    {0x8041bdd68d11b56cu, 0x96c3c411eb3a2886u},
    {0x8041ea49e38a9165u, 0x9d5181726aa71c54u},
    {0x804216bd496b3731u, 0xc6f719a2768ce050u},
    {0x80424330beb3ac27u, 0xe4bb729799f5cf8cu},
    {0x80426fa44363f59eu, 0xc97f2670df11af22u},
    {0x80429c17d77c18edu, 0x49fc841afba9c3c6u},
    {0x8042c88b7afc1b6au, 0x3cc78ff47dcdcd4au},
    {0x8042f4ff2de4026cu, 0x7a4e0471f8b9e839u},
    {0x80432172f033d34au, 0xdcd752c231f55594u},
    {0x80434de6c1eb935cu, 0x4084a3724eaa28c8u},
    {0x80437a5aa30b47f7u, 0x8350d7120135dbf6u},
    {0x8043a6ce9392f673u, 0x851086d7b6f2ca91u},
    {0x8043d3429382a427u, 0x27720544c63a9278u},
    {0x8043ffb6a2da5669u, 0x4dfd5ec99ca15b95u},
    {0x80442c2ac19a1290u, 0xde145a69ed6a0619u},
    {0x8044589eefc1ddf4u, 0xbef27a60e0333f63u},
    {0x804485132d51bdebu, 0xd9acfcc53fdd7dadu},
    {0x8044b1877a49b7cdu, 0x1932dc2da9a9e28eu},
    {0x8044ddfbd6a9d0efu, 0x6a4cd054bc920469u},
    {0x80450a7042720ea9u, 0xbb9d4ebd48d89ed7u},
    {0x804536e4bda27652u, 0xfda08b567fd32a23u},
    {0x80456359483b0d42u, 0x22ac792023ec59ecu},
    {0x80458fcde23bd8ceu, 0x1ef0caceb8df8301u},
    {0x8045bc428ba4de4du, 0xe876f36fb42ce887u},
    {0x8045e8b744762318u, 0x7722270dadc6f083u},
    {0x8046152c0cafac84u, 0xc4af5b5490f83fd8u},
    {0x804641a0e4517fe9u, 0xccb54835cd82bdc6u},
    {0x80466e15cb5ba29eu, 0x8ca4688c88f77f12u},
    {0x80469a8ac1ce19fau, 0x03c6fac1d04798d0u},
    {0x8046c6ffc7a8eb53u, 0x33410170c98ddaf8u},
    {0x8046f374dcec1c01u, 0x1e10440ae61172d1u},
    {0x80471fea0197b15au, 0xc90c4f7c14817541u},
    {0x80474c5f35abb0b7u, 0x3ae676cef3695127u},
    {0x804778d479281f6du, 0x7c29d3d103de29b8u},
    {0x8047a549cc0d02d4u, 0x973b47b6dc65190fu},
    {0x8047d1bf2e5a6043u, 0x98597bc05c125aefu},
    {0x8047fe34a0103d11u, 0x8d9ce1dcdde15fd1u},
    {0x80482aaa212e9e95u, 0x86f7b54f6c45c85eu},
    {0x8048571fb1b58a26u, 0x9635fb52f4f5494eu},
    {0x8048839551a5051bu, 0xcefd83be7cea77dcu},
    {0x8048b00b00fd14ccu, 0x46cde9a954a07ecdu},
    {0x8048dc80bfbdbe8fu, 0x1500940f4c87bc30u},
    {0x804908f68de707bbu, 0x52c8b674e9b347d9u},
    {0x8049356c6b78f5a8u, 0x1b33518b9abf62b8u},
    {0x804961e258738dacu, 0x8b2733d5ecf0cf1au},
    {0x80498e5854d6d51fu, 0xc164fa4bc18d11e7u},
    {0x8049bace60a2d158u, 0xde8710fe836b9cf9u},
    {0x8049e7447bd787afu, 0x0501b3bd5cbfe28cu},
    {0x804a13baa674fd79u, 0x5922eeb96d1c51f7u},
    {0x804a4030e07b380fu, 0x01129f29ffae3daau},
    {0x804a6ca729ea3cc7u, 0x24d273f0c1b2aa8cu},
    {0x804a991d82c210f8u, 0xee3dee3df92408d6u},
    {0x804ac593eb02b9fbu, 0x890a6234bba0d66cu},
    {0x804af20a62ac3d26u, 0x22c6f78f258b2addu},
    {0x804b1e80e9be9fcfu, 0xeadcaa4291612d0eu},
    {0x804b4af78039e750u, 0x128e4b23cf4e72a6u},
    {0x804b776e261e18fdu, 0xccf8808b5cf6495au},
    {0x804ba3e4db6b3a30u, 0x4f11c6f99d76ea1du},
    {0x804bd05ba021503eu, 0xcfaa71bb11a5964fu},
    {0x804bfcd274406080u, 0x876cab8c90839f09u},
    {0x804c294957c8704cu, 0xb0dc773f7fec5680u},
    {0x804c55c04ab984fau, 0x8857b05e0d7bebb0u},
    {0x804c82374d13a3e1u, 0x4c160bcf67af304du},
    {0x804caeae5ed6d258u, 0x3c29187bf73c491au},
    {0x804cdb25800315b6u, 0x9a7c3ff198a448b1u},
    {0x804d079cb0987353u, 0xaad4c707d5fdb4dau},
    {0x804d3413f096f086u, 0xb2d1ce8420f7f677u},
    {0x804d608b3ffe92a6u, 0xf9ec53be0d17b42eu},
    {0x804d8d029ecf5f0bu, 0xc97731438a2c17c6u},
    {0x804db97a0d095b0cu, 0x6c9f1f7d1efcfe68u},
    {0x804de5f18aac8c00u, 0x306ab552243213ceu},
    {0x804e126917b8f73eu, 0x63ba68ccff72d863u},
    {0x804e3ee0b42ea21eu, 0x57488fbf5ebf9288u},
    {0x804e6b58600d91f7u, 0x5da9606674032af2u},
    {0x804e97d01b55cc20u, 0xcb4af20f30ddf44cu},
    {0x804ec447e60755f1u, 0xf6753dba82a95e23u},
    {0x804ef0bfc02234c2u, 0x374a1ec18eb49333u},
    {0x804f1d37a9a66de8u, 0xe7c55379eeba032fu},
    {0x804f49afa29406bdu, 0x63bc7dd9ed8dd80du},
    {0x804f7627aaeb0497u, 0x08df241cc40556f6u},
    {0x804fa29fc2ab6ccdu, 0x36b6b166d6172cddu},
    {0x804fcf17e9d544b7u, 0x4ea67669f034a6e8u},
    {0x804ffb90206891acu, 0xb3ebaa0984dbd6a5u},
    {0x8050280866655904u, 0xcb9d69feea62a231u},
    {0x80505480bbcba016u, 0xfcacbb7d98fac065u},
    {0x805080f9209b6c3au, 0xafe48bd768eea108u},
    {0x8050ad7194d4c2c7u, 0x4fe9b120d1174137u},
    {0x8050d9ea1877a914u, 0x493aead5258aec01u},
    {0x80510662ab842479u, 0x0a30e27ad684e750u},
    {0x805132db4dfa3a4du, 0x02fe2c47af860d3cu},
    {0x80515f53ffd9efe7u, 0xa5af47c516ae51cfu},
    {0x80518bccc1234aa0u, 0x662aa0744c4f3551u},
    {0x8051b84591d64fceu, 0xba308e72aab7233au},
    {0x8051e4be71f304cau, 0x195b571de635bdcfu},
    {0x8052113761796ee9u, 0xfd1f2db84d591682u},
    {0x80523db060699385u, 0xe0ca340d0963d334u},
    {0x80526a296ec377f5u, 0x41847b145efc405fu},
    {0x805296a28c87218fu, 0x9e500397ef14503cu},
    {0x8052c31bb9b495acu, 0x7808bed6f80a8703u},
    {0x8052ef94f64bd9a3u, 0x51648f2a9703d454u},
    {0x80531c0e424cf2cbu, 0xaef348aa097e59d6u},
    {0x805348879db7e67du, 0x171eb1ceef1d1f28u},
    {0x80537501088cba0fu, 0x122a84198bacb33au},
    {0x8053a17a82cb72d9u, 0x2a346cb50960bb11u},
    {0x8053cdf40c741632u, 0xeb340d1bbb4a6e26u},
    {0x8053fa6da586a973u, 0xe2fafbbb60080052u},
    {0x805426e74e0331f3u, 0xa134c49964acf979u},
    {0x8054536105e9b509u, 0xb766e9f727e37af5u},
    {0x80547fdacd3a380du, 0xb8f0e4f63d4672dbu},
    {0x8054ac54a3f4c057u, 0x3b0c263cb0f4bd2fu},
    {0x8054d8ce8a19533du, 0xd4cc16994b5d3317u},
    {0x805505487fa7f619u, 0x1f1e17a7d543a823u},
    {0x805531c284a0ae40u, 0xb4c984755bfed5c0u},
    {0x80555e3c9903810cu, 0x326fb22475ef34e1u},
    {0x80558ab6bcd073d3u, 0x368bf091872ec602u},
    {0x8055b730f0078bedu, 0x61738af70679c783u},
    {0x8055e3ab32a8ceb2u, 0x5555c891c2505a82u},
    {0x8056102584b44179u, 0xb63bed452651163eu},
    {0x80563c9fe629e99bu, 0x2a093a3f80cc8a1au},
    {0x8056691a5709cc6eu, 0x587aee9e4891ae50u},
    {0x80569594d753ef4au, 0xeb28481262f3436bu},
    {0x8056c20f67085788u, 0x8d8283846a06209du},
    {0x8056ee8a06270a7eu, 0xecd4ddb8f3187101u},
    {0x80571b04b4b00d85u, 0xb84493f4d561dfdeu},
    {0x8057477f72a365f4u, 0xa0d0e4a170ecb401u},
    {0x805773fa40011923u, 0x59530ff0f5b7da40u},
    {0x8057a0751cc92c69u, 0x967e5882ab11df35u},
    {0x8057ccf008fba51fu, 0x0ee00407372cd851u},
    {0x8057f96b0498889bu, 0x7adf5be4e6eb3c4du},
    {0x805825e60f9fdc36u, 0x94bdaddbf5e5ab14u},
    {0x805852612a11a548u, 0x18964caad6a9a53eu},
    {0x80587edc53ede927u, 0xc45e90b27b313320u},
    {0x8058ab578d34ad2du, 0x57e5d89a9d937b99u},
};

}  // namespace exp_detail

// Bound on |m - exact| of exp_fixed_fast, units of m's last bit.
//
// For exact t, with L = ln2/2^17 and r < L + 2^-127 < 2^-17.52 (all errors
// absolute unless said relative; m is at most 2^128, so a relative error d
// is d * 2^128 units):
//   r:            the low part's floor, < 2^-128 (+ 2^-161 from ln2);
//   r^2:          two floors 2^-128, plus 2r times r's error, < 2^-144;
//   q = 1/6 + r/24 + r^2/120 in 64 bits: the constants 2^-65 each, two
//                 floors 2^-64, r cut to 64 bits 2^-64/24: < 1.6 * 2^-64,
//                 and it is multiplied by r^3 < 2^-52.5, so < 2^-115.8;
//   a = 1/2 + r q: one floor and q's r error, < 2^-127 (the q error is above);
//   r^2 * a:      floor 2^-128, and r^2 times a's error;
//   truncation:   r^6/720 * e^r < 2^-114.66;
//   so p = e^r - 1 is within 2^-114.66 + 2^-115.8 + 6 * 2^-128 < 2^-114.11.
//   2^(i/256) * 2^(j/2^17): two table roundings 2^-128 relative each and a
//                 floor of 2^-126 relative;
//   P * (1 + p):  P p without its low words' product, and three floors,
//                 < 3 units of 2^-126, 2^-124.4 relative.
// Relative error < 2^-114.11 + 2^-125.4 + 2^-124.4 < 2^-114.05, that is
// under 2^13.95 units; the bound doubles it, and the tests check it against
// MPFR (about 12270 units is the largest seen over 10^7 arguments).
constexpr u128 exp_fast_err = static_cast<u128>(1) << 15;

// e^t for t = +-magnitude * 2^-112 with |t| < 2^14.
NELTA_ELEMENTARY_HOT approximation<u128> exp_fixed_fast(signed_fixed128 t) {
  using namespace exp_detail;
  const u128 x = t.negative ? 0 - t.magnitude : t.magnitude;  // two's complement
  // k' from the top 64 bits, x / 2^64 (units of 2^-48, rounded down): its
  // error stays below 2^-30, so k' is off by at most one, put right below.
  const std::int64_t top = static_cast<std::int64_t>(high(x));
  std::int64_t k = static_cast<std::int64_t>((static_cast<__int128>(top) * inverse_ln2) >> 93);
  // r = t - k' L in units of 2^-128, modulo 2^128: the exact r is below 2^111,
  // so the wrapped parts cancel.  floor(k' * low / 2^64) makes r at most one
  // unit too large, never too small.
  const u128 step = value(ln2_step);
  u128 r;
  for (;;) {
    const u128 low_part =
        static_cast<u128>((static_cast<__int128>(k) * static_cast<__int128>(ln2_step_low)) >> 64);
    r = (x << 16) - static_cast<u128>(static_cast<__int128>(k)) * step - low_part;
    if (static_cast<__int128>(r) < 0)
      --k;
    else if (r >= step + 2)
      ++k;
    else
      break;
  }
  // now 0 <= r < L + 2^-127
  const std::int64_t index = k & 0x1ffff;
  const int e = static_cast<int>(k >> 17);  // floor

  // p = e^r - 1 = r + r^2 (1/2 + r q), q = 1/6 + r (1/24 + r/120): q only
  // needs 64 bits, since r^3 q is below 2^-52.
  const u64 r64 = high(r);  // r in units of 2^-64
  const u64 inner = inverse_4_factorial + high(static_cast<u128>(r64) * inverse_5_factorial);
  const u64 q = inverse_3_factorial + high(static_cast<u128>(r64) * inner);
  const u128 rq = (static_cast<u128>(high(r)) * q) + (static_cast<u128>(low(r)) * q >> 64);
  const u128 a = (static_cast<u128>(1) << 127) + rq;
  // r^2 from three products: r < 2^111, so its high word is below 2^47 and
  // twice the cross product fits in 128 bits.
  const u128 cross = static_cast<u128>(high(r)) * low(r);
  const u128 square = static_cast<u128>(high(r)) * high(r) +
                      (((cross << 1) + high(static_cast<u128>(low(r)) * low(r))) >> 64);
  const u128 p = r + mul_high(square, a);

  // 2^(index/2^17) in units of 2^-126, below 2, then times 1 + p.
  const u128 power = mul_high(value(exp2_coarse[index >> 9]), value(exp2_fine[index & 511]));
  // power * p without the product of the low words, below 2^64 in units of
  // 2^-128 and so under one unit of 2^-126.
  const u128 power_p = static_cast<u128>(high(power)) * high(p) +
                       ((static_cast<u128>(high(power)) * low(p) >> 64) +
                        (static_cast<u128>(low(power)) * high(p) >> 64));
  const u128 result = power + power_p;  // in [2^126, 2^128)
  if (result >> 127) return {false, e + 1, result, exp_fast_err};
  return {false, e, result << 1, exp_fast_err};
}

// Bound on |m - exact| of exp_fixed_accurate, units of m's last bit.
//
// For exact t, in units of 2^-254 (v near 1, so absolute is relative):
//   r = t - k ln2:  the low part's floor, one unit (+ 2^-60 from ln2);
//   s = r/2^16:     cut to 2^-256 for the products and to 2^-254 for the
//                   first term, one unit;
//   terms 2..13:    s^n/n! by term * s then / n, two floors each, < 2 units
//                   (the inherited error shrinks by s < 2^-16.5 per term);
//   truncation:     s^14/14! < 2^-267;
// so e^s is within 25 units < 2^-249.35.  A squaring doubles the relative
// error and adds its floor, 2^-252 (v^2 < 4 in units of 2^-252), so sixteen
// of them give 2^16 * (2^-249.35 + 2^-252) < 2^-233.1 relative: under 2^22.9
// units of m.  The bound doubles it.  That is far more than e^x needs (the
// published binary80 worst cases need about 2^-141) and leaves a wide margin
// for pow's arguments, whose worst cases nobody has listed.
constexpr u256 exp_accurate_err = {{u64{1} << 24, 0, 0, 0}};

// e^t for t = +-magnitude * 2^-240 with |t| < 2^14.
NELTA_ELEMENTARY_COLD approximation<u256> exp_fixed_accurate(const signed_fixed256& t) {
  using namespace exp_detail;
  const u256 zero{};
  const u256 x = t.negative ? zero - t.magnitude : t.magnitude;
  const std::int64_t top = static_cast<std::int64_t>(x.limb[3]);  // units of 2^-48
  std::int64_t k = static_cast<std::int64_t>((static_cast<__int128>(top) * inverse_ln2) >> 110);
  // r = t - k ln2 in units of 2^-254 modulo 2^256 (the exact r is below
  // 2^254); the low part rounded so that r is at most one unit too large.
  const u256 ln2_plus_2 = ln2_accurate + u256{{2, 0, 0, 0}};
  u256 r;
  for (;;) {
    const u64 magnitude = static_cast<u64>(k < 0 ? -k : k);
    u64 carry;
    u256 multiple = mul_u64(ln2_accurate, magnitude, &carry);
    u64 low_part = high(static_cast<u128>(magnitude) * ln2_accurate_low);
    if (k < 0) {
      low_part += 1;  // ceiling, as -k ln2 is added
      r = (x << 14) + multiple + u256{{low_part, 0, 0, 0}};
    } else {
      r = (x << 14) - multiple - u256{{low_part, 0, 0, 0}};
    }
    if (r.limb[3] >> 63)
      --k;
    else if (!(r < ln2_plus_2))
      ++k;
    else
      break;
  }
  // now 0 <= r < ln2 + 2^-253
  const u256 s = r >> 14;                         // r/2^16 in units of 2^-256
  u256 term = r >> 16;                            // r/2^16 in units of 2^-254
  u256 v = u256{{0, 0, 0, u64{1} << 62}} + term;  // 1 + s
  for (u64 n = 2; n <= 13; ++n) {
    term = div_u64(mul_high(term, s), n);
    v = v + term;
  }
  for (int i = 0; i < 16; ++i) v = mul_high(v, v) << 2;  // v < 2 + 2^-230
  const int e = static_cast<int>(k);
  if (v.limb[3] >> 63) return {false, e + 1, v, exp_accurate_err};
  return {false, e, v << 1, exp_accurate_err};
}

}  // namespace elementary
}  // namespace math
}  // namespace nelta

#endif
