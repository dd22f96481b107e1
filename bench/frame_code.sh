#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The exported promoted-road functions against their kernels called directly
# (bench/frame.cpp): the same machine code, apart from addresses, the form of
# calls into the C library (through the GOT in the library, -fno-plt), the
# addr32 prefix the linker leaves where it turns such a call to the
# library's own elementary functions into a direct one, and alignment
# padding, shows that the frame adds no instruction.
#
#   bench/frame_code.sh BUILD_DIR
set -eu  # no pipefail: awk stops reading objdump at the end of the function
build=${1:?usage: bench/frame_code.sh BUILD_DIR}

body() {  # object, symbol pattern: the function's instructions, normalised
  objdump -d --no-show-raw-insn -C "$1" |
    awk -v pat="$2" '$0 ~ pat {p = 1; next} p && /^$/ {exit} p' |
    sed -E 's/^ *[0-9a-f]+:\t//; s/[0-9a-f]+ <[^>]*>//; s/#.*//; s/0x[0-9a-f]+\(%rip\)/X(%rip)/g;
            s/^call +\*X\(%rip\)/call/; s/^addr32 call/call/; s/ +$//' |
    grep -Ev '^(cs )?(nop|xchg +%ax,%ax|data16)'
}

# The functions bench/frame.cpp measures, from the direct_NAME functions it
# defines.
functions=$(nm -C "$build/bench/nelta-bench" | sed -nE 's/.*::direct_([a-z0-9]+)\(double\)$/\1/p' | sort -u)
[ -n "$functions" ] || { echo "bench/frame_code.sh: no direct_ kernels in $build/bench/nelta-bench" >&2; exit 1; }
status=0
for f in $functions; do
  exported=$(body "$build/libnelta_math_c99.so" "^[0-9a-f]+ <nelta_$f>:\$")
  direct=$(body "$build/bench/nelta-bench" "direct_$f\\(double\\)>:\$")
  if [ "$exported" = "$direct" ]; then
    echo "$f: the same $(wc -l <<<"$exported") instructions"
  elif [ "$(sort <<<"$exported")" = "$(sort <<<"$direct")" ]; then
    # The compiler scheduled the same instructions in another order.
    echo "$f: the same $(wc -l <<<"$exported") instructions, in another order"
  else
    echo "$f: differs"; diff <(echo "$exported") <(echo "$direct") | head -20; status=1
  fi
done
exit $status
