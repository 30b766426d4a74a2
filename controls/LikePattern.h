#pragma once
// Pattern matching of texts: "?" any one character, "*" any run of
// characters (also none), "#" any one digit, "[set]" any one character of
// the set and "[!set]" any one not in it, where "a-z" inside a set is a range.
#include <QString>
#include <optional>

// Whether `text` matches `pattern` as a whole; std::nullopt when the pattern
// is not a valid one (a "[" without its "]", a range running backwards).
std::optional<bool> LikeMatch(const QString &text, const QString &pattern, bool ignoreCase = true);
