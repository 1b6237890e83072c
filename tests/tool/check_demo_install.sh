#!/usr/bin/env bash
# scripts/demo, then `cmake --install` of its build: the prefix holds the
# library, the random service, the tool, its manual page and completion, and
# the development files, and its tool runs without LD_LIBRARY_PATH.
set -euo pipefail
src=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
NUMORA_DEMO_BUILD=$work/build CMAKE_BUILD_PARALLEL_LEVEL=4 "$src/scripts/demo" --bits 512 >"$work/demo.out"
grep -q '^Every step checked' "$work/demo.out" || { echo "scripts/demo: no checked demo"; exit 1; }
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null
for f in bin/numora lib/libnumora.so.1 lib/libnumora_random.so.1 include/numora/bignum.h \
         lib/pkgconfig/numora.pc lib/cmake/numora/numoraConfig.cmake share/man/man1/numora.1 \
         share/bash-completion/completions/numora; do
  [ -e "$work/prefix/$f" ] || { echo "not installed after scripts/demo: $f"; exit 1; }
done
[ "$(env -u LD_LIBRARY_PATH "$work/prefix/bin/numora" prime 97)" = prime ] || { echo "the installed numora does not run"; exit 1; }
echo "scripts/demo, then cmake --install: a whole prefix"
