#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every exported function of a default build against the same function of a
# build with the C library's elementary functions (NELTA_PLATFORM_ELEMENTARY),
# timed in pairs in one run of nelta-bench (--against): what the library's
# own elementary functions gain or cost each exported function.
#
#   bench/compare_platform.sh [BUILD_DIR [BENCHMARK OPTIONS...]]
#
# Configures and builds BUILD_DIR (default build/) and, inside it,
# BUILD_DIR/platform-library with the library alone, NELTA_JOBS jobs at a
# time (default: one per core); the options go to nelta-bench after the
# defaults below, and so override them.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
[ $# -eq 0 ] || shift
platform=$build/platform-library
jobs=${NELTA_JOBS:-$(nproc)}

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j "$jobs" --target nelta-bench >/dev/null
cmake -S "$root" -B "$platform" -DNELTA_PLATFORM_ELEMENTARY=ON \
  -DNELTA_BUILD_TESTS=OFF -DNELTA_BUILD_TOOLS=OFF -DNELTA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$platform" -j "$jobs" --target nelta_math_c99 >/dev/null

exec "$build/bench/nelta-bench" --summary --against "$platform/libnelta_math_c99.so" \
  --benchmark_filter='^builds/' --benchmark_repetitions=15 --benchmark_min_time=0.05 \
  --benchmark_enable_random_interleaving=true "$@"
