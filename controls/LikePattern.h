#pragma once
// Pattern matching of texts: "?" any one character, "*" any run of
// characters (also none), "#" any one digit, "[set]" any one character of
// the set and "[!set]" any one not in it, where "a-z" inside a set is a range.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// A pattern read once and matched against many texts.
class LikePattern {
public:
    // std::nullopt when the pattern is not a valid one.
    static std::optional<LikePattern> compile(const QString &pattern);
    bool matches(const QString &text, bool ignoreCase = true) const;

    struct Token;

private:
    std::shared_ptr<const std::vector<Token>> m_tokens;
};

// Whether `text` matches `pattern` as a whole; std::nullopt when the pattern
// is not a valid one (a "[" without its "]", a range running backwards).
std::optional<bool> LikeMatch(const QString &text, const QString &pattern, bool ignoreCase = true);
