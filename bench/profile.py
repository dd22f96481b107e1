#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Where the long double functions spend their time.

    bench/profile.py BUILD_DIR [FUNCTION ...]

For each function, samples its throughput benchmark with perf (cpu-clock,
DWARF call chains) and splits the samples taken inside nelta_FUNCTION (glibc's
half of the benchmark is left out) into those inside an elementary function
(by name: expl, logl, powl, sinl, log1pl, log1p), whether the library's own
(nelta::math::tools::exp and the others, inside the library) or the C
library's, those inside any other call of the C library, and the rest, which
is the library's own work.  Needs perf with permission to sample the process.
"""
import collections
import os
import subprocess
import sys
import tempfile

FUNCTIONS = ["acosh", "asinh", "atanh", "cbrt", "erf", "erfc", "expm1", "lgamma", "log1p", "tgamma"]
# The elementary functions the kernels call.
ELEMENTARY = {"expl", "logl", "powl", "sinl", "log1pl", "log1p"}
# glibc's names for the entry points: the wrappers, and the kernels they
# tail-call (which are then the outermost C library frame).
ENTRY = {}
for name in ELEMENTARY:
    for alias in (name, "__" + name, "__GI___" + name, "__ieee754_" + name, "__" + name + "_finite",
                  "__w_" + name):
        ENTRY[alias] = name


# The library's own, by the outermost frame of tools::exp, log, log1p, pow
# or sin or of nelta::math::elementary (tail calls can leave either of the
# two out), named after the C library's function: perf gives no argument
# types, and the double ln(1 + x) shares its names with the long double one,
# but nelta_log1p is the only function that calls it, and calls no other.
OWN_PREFIXES = ("nelta::math::tools::", "nelta::math::elementary::")
OWN = [("pow", "powl"), ("log1p", "log1pl"), ("log", "logl"), ("exp", "expl"), ("sin", "sinl")]


def own_function(symbol, function):
    """The C library's name of the library's own elementary function whose
    code `symbol` is, or None."""
    for prefix in OWN_PREFIXES:
        if symbol.startswith(prefix):
            name = symbol[len(prefix):].replace("(anonymous namespace)::", "")
            if prefix.endswith("tools::") and name.split("(")[0] not in ("exp", "log", "log1p", "pow", "sin"):
                return None  # the evaluators and limits of nelta::math::tools
            for stem, c_name in OWN:
                if name.startswith(stem):
                    return "log1p" if function == "log1p" else c_name
            return "elementary, other"
    return None


def samples(script_output):
    """Yields each sample's frames, root first, as (symbol, dso) pairs."""
    frames = []
    for line in script_output.splitlines():
        line = line.strip()
        if not line:
            if frames:
                yield frames
            frames = []
            continue
        parts = line.split(None, 1)
        if len(parts) < 2:
            continue
        rest = parts[1]
        if rest.endswith("(inlined)"):
            frames.append([rest[: -len("(inlined)")].strip(), None])
        elif rest.endswith(")") and " (" in rest:
            symbol, dso = rest.rsplit(" (", 1)
            frames.append([symbol.split("+0x")[0], os.path.basename(dso[:-1])])
        else:
            frames.append([rest, "?"])
    if frames:
        yield frames


def resolve(frames):
    """Gives inlined frames the object of the real frame that holds them, and
    puts the root first."""
    dso = "?"
    for frame in reversed(frames):
        if frame[1] is None:
            frame[1] = dso
        else:
            dso = frame[1]
    return list(reversed(frames))


def profile(build, function):
    bench = os.path.join(build, "bench", "nelta-bench")
    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "perf.data")
        subprocess.run(
            ["perf", "record", "-q", "-e", "cpu-clock", "-F", "10000", "--call-graph=dwarf,16384",
             "-o", data, bench, f"--benchmark_filter=^glibc/throughput/{function}$",
             "--benchmark_min_time=0.3"],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        out = subprocess.run(["perf", "script", "-i", data, "-F", "ip,sym,dso"], check=True,
                             capture_output=True, text=True).stdout
    counts = collections.Counter()
    for frames in samples(out):
        frames = resolve(frames)
        in_library = False
        where = None
        for symbol, dso in frames:
            if dso.startswith("libnelta_math_c99"):
                in_library = True
                own = own_function(symbol, function)
                if own:
                    where = own
                    break
            elif in_library and dso.startswith("libm"):
                where = ENTRY.get(symbol, symbol)
                break
        if in_library:
            counts[where or "library"] += 1
    return counts


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    functions = sys.argv[2:] or FUNCTIONS
    print("| function | in expl/logl/powl/sinl/log1pl/log1p | of which | other C library | the rest |")
    print("|---|--:|---|--:|--:|")
    for function in functions:
        counts = profile(build, function)
        total = sum(counts.values()) or 1
        elementary = {k: v for k, v in counts.items() if k in ELEMENTARY}
        other = sum(v for k, v in counts.items() if k not in ELEMENTARY and k != "library")
        detail = ", ".join(f"{k} {100 * v / total:.0f}%" for k, v in
                           sorted(elementary.items(), key=lambda kv: -kv[1]))
        print(f"| {function} | {100 * sum(elementary.values()) / total:.1f}% | {detail} | "
              f"{100 * other / total:.1f}% | {100 * counts['library'] / total:.1f}% |")


if __name__ == "__main__":
    main()
