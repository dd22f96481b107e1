// SPDX-License-Identifier: MIT
// What nelta-eval and nelta-accuracy do alike at the edges of a run: a
// suggestion for a misspelt function name, and the last check that
// everything written to standard output reached it.
#ifndef NELTA_TOOLS_COMMAND_LINE_HPP
#define NELTA_TOOLS_COMMAND_LINE_HPP

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace nelta_tools {

// The Levenshtein distance between two names, ignoring case.
inline size_t edit_distance(const std::string& a, const std::string& b) {
  std::vector<size_t> previous(b.size() + 1), current(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + !same});
    }
    std::swap(previous, current);
  }
  return previous[b.size()];
}

// "; did you mean erf?" for the names nearest to `name` when they are within
// two edits of it ("erf or erfc" for a tie), else "".
inline std::string did_you_mean(const std::string& name, const std::vector<std::string>& names) {
  constexpr size_t farthest = 2;
  size_t best = farthest + 1;
  std::string nearest;
  for (const std::string& candidate : names) {
    const size_t d = edit_distance(name, candidate);
    if (d > farthest || d > best) continue;
    nearest = d < best ? candidate : nearest + " or " + candidate;
    best = d;
  }
  return nearest.empty() ? "" : "; did you mean " + nearest + "?";
}

// Closes standard output and says on stderr, as `program`, if anything
// written to it was lost (a full disk, a closed pipe).  Returns the exit
// status: 0, or 2 after a write error.
inline int close_standard_output(const char* program) {
  const bool failed_before = std::ferror(stdout) != 0;
  errno = 0;
  const bool failed_now = std::fclose(stdout) != 0;
  if (!failed_before && !failed_now) return 0;
  const int reason = errno;
  std::fprintf(stderr, "%s: cannot write standard output%s%s\n", program, reason ? ": " : "",
               reason ? std::strerror(reason) : "");
  return 2;
}

}  // namespace nelta_tools

#endif
