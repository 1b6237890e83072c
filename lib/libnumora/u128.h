// GCC's and clang's 128-bit unsigned integer, the one name every layer uses
// for it (__extension__: quiet under -Wpedantic).
#ifndef NUMORA_U128_H
#define NUMORA_U128_H

namespace numora {

__extension__ typedef unsigned __int128 u128;

}  // namespace numora

#endif  // NUMORA_U128_H
