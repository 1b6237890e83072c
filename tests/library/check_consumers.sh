#!/usr/bin/env bash
# Install into a temporary prefix, then build and run a C11 and a C++17
# caller against it, once through pkg-config and once through find_package,
# exactly as a user would: no LD_LIBRARY_PATH, the prefix's lib directory as
# the program's run path, and libnumora.so.1 finding libnumora_random.so.1
# beside itself.
set -euo pipefail
build=$1 src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in lib/libnumora.so.1 include/numora/bignum.h lib/pkgconfig/numora.pc \
         lib/cmake/numora/numoraConfig.cmake; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
unset LD_LIBRARY_PATH

export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
cc -std=c11 -Wall -Wextra -Werror -pedantic "$src/consumer.c" \
   $(pkg-config --cflags --libs numora) -Wl,-rpath,"$prefix/lib" -o "$work/pc_c"
c++ -std=c++17 -Wall -Wextra -Werror -pedantic "$src/consumer.cpp" \
   $(pkg-config --cflags --libs numora) -Wl,-rpath,"$prefix/lib" -o "$work/pc_cxx"
"$work/pc_c"
"$work/pc_cxx"

cmake -S "$src" -B "$work/cm" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cm" >/dev/null
"$work/cm/consumer_c"
"$work/cm/consumer_cxx"
echo "consumers: pkg-config and find_package builds ran"
