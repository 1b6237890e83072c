#!/usr/bin/env bash
# The shared library exports exactly the names of its version script, each at
# version QAVOprivate_1.1, carries the SONAME libnumora.so.1, needs no
# library but libnumora_random.so.1 and libc, and reaches none of its own
# exported names through the dynamic symbol table: a dynamic relocation
# against one of them would let a program's global of the same name take the
# library's own place.
set -euo pipefail
lib=$1 map=$2
fail=0

soname=$(readelf -d -W "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
if [ "$soname" != "libnumora.so.1" ]; then
  echo "SONAME is '$soname', expected libnumora.so.1"; fail=1
fi

expected=$(sed -n '/global:/,/local:/p' "$map" | grep -v -e global: -e local: |
           tr ';' '\n' | tr -d ' \t' | grep -v '^$' | sort)
# Defined dynamic symbols with their version, the version definition excluded.
exported=$(readelf --dyn-syms -W "$lib" |
           awk '$5 == "GLOBAL" && $7 != "UND" && $8 != "" {print $8}' |
           grep -v '^QAVOprivate_1.1$' | sort)

names=$(printf '%s\n' "$exported" | sed 's/@.*//' | sort)
if [ "$names" != "$expected" ]; then
  echo "exported names differ from the version script:"
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$names") || true
  fail=1
fi
bad=$(printf '%s\n' "$exported" | grep -v '@@QAVOprivate_1.1$' || true)
if [ -n "$bad" ]; then
  echo "names not at version QAVOprivate_1.1:"; printf '%s\n' "$bad"; fail=1
fi
needed=$(readelf -d -W "$lib" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' |
         grep -v -x -e libnumora_random.so.1 -e libc.so.6 || true)
if [ -n "$needed" ]; then
  echo "needs libraries beyond libnumora_random.so.1 and libc:"; printf '%s\n' "$needed"; fail=1
fi
# Every dynamic relocation that names a symbol (.rela.dyn and .rela.plt, any
# processor): the symbol's name is the field after the symbol's value.
relocated=$(readelf -r -W "$lib" |
            awk '$1 ~ /^[0-9a-f]+$/ && NF >= 5 && $4 ~ /^[0-9a-f]+$/ {print $5}' |
            sed 's/@.*//' | sort -u)
own=$(comm -12 <(printf '%s\n' "$expected") <(printf '%s\n' "$relocated"))
if [ -n "$own" ]; then
  echo "reaches its own exported names through dynamic relocations:"; printf '%s\n' "$own"; fail=1
fi
count=$(printf '%s\n' "$names" | grep -c . || true)
[ $fail -eq 0 ] && echo "exports: $count names at QAVOprivate_1.1, SONAME $soname"
exit $fail
