#!/bin/sh
# The counting kit works on this machine's qemu: the plugin builds, loads and
# counts, count_ops gets the right answer, and each further operation adds the same number of instructions to within
# 1 % (what scripts/count-aarch64's differences rely on; malloc's paths
# differ from one call to the next by a few hundred instructions).
#   check_counts.sh COUNT_OPS WORKDIR
set -eu
count_ops=$1 work=$2
here=$(dirname "$0")
mkdir -p "$work"
cc -O2 -shared -fPIC -Wall -Wextra -Werror -o "$work/libinsn_blocks.so" "$here/insn_blocks.c"
totals=""
for n in 1 2 3; do
  out=$(qemu-aarch64 -L /usr/aarch64-linux-gnu -plugin "$work/libinsn_blocks.so,out=$work/counts-$n.txt" \
        "$count_ops" numora modexp 512 "$n")
  [ "$out" = ok ] || { echo "count_ops numora modexp 512 $n: $out"; exit 1; }
  totals="$totals $(sed -n 's/^total //p' "$work/counts-$n.txt")"
done
set -- $totals
echo "instructions for 1, 2 and 3 operations: $1 $2 $3"
[ $(($2 - $1)) -gt 0 ] || { echo "a second operation added no instructions"; exit 1; }
d1=$(($2 - $1)) d2=$(($3 - $2))
diff=$((d1 > d2 ? d1 - d2 : d2 - d1))
[ $((100 * diff)) -le "$d1" ] || { echo "operations differ: $d1 then $d2"; exit 1; }
