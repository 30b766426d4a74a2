#include "controls/LikePattern.h"

#include <vector>

struct LikePattern::Token {
    enum Kind { Literal, AnyOne, AnyRun, Digit, Set } kind = Literal;
    QChar ch;
    bool negated = false;
    std::vector<std::pair<QChar, QChar>> ranges;
};

namespace {

using Token = LikePattern::Token;

bool parse(const QString &pattern, std::vector<Token> &tokens)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        Token t;
        if (c == QLatin1Char('?')) {
            t.kind = Token::AnyOne;
        } else if (c == QLatin1Char('*')) {
            t.kind = Token::AnyRun;
        } else if (c == QLatin1Char('#')) {
            t.kind = Token::Digit;
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                return false;
            QString body = pattern.mid(i + 1, close - i - 1);
            i = close;
            if (body.isEmpty())
                continue; // "[]" stands for no character at all
            t.kind = Token::Set;
            if (body.at(0) == QLatin1Char('!')) {
                t.negated = true;
                body.remove(0, 1);
                if (body.isEmpty()) {
                    t.kind = Token::AnyOne;
                    t.negated = false;
                }
            }
            for (qsizetype k = 0; k < body.size(); ++k) {
                QChar from = body.at(k), to = from;
                if (k + 2 < body.size() && body.at(k + 1) == QLatin1Char('-')) {
                    to = body.at(k + 2);
                    if (to < from)
                        return false;
                    k += 2;
                }
                t.ranges.emplace_back(from, to);
            }
        } else {
            t.ch = c;
        }
        tokens.push_back(t);
    }
    return true;
}

bool inSet(const Token &t, QChar c, bool ignoreCase)
{
    auto within = [&](QChar x) {
        for (const auto &[from, to] : t.ranges)
            if (x >= from && x <= to)
                return true;
        return false;
    };
    bool found = within(c);
    if (!found && ignoreCase)
        found = within(c.toLower()) || within(c.toUpper());
    return found != t.negated;
}

bool matchesOne(const Token &t, QChar c, bool ignoreCase)
{
    switch (t.kind) {
    case Token::AnyOne: return true;
    case Token::Digit: return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    case Token::Set: return inSet(t, c, ignoreCase);
    case Token::Literal: return ignoreCase ? c.toCaseFolded() == t.ch.toCaseFolded() : c == t.ch;
    case Token::AnyRun: break;
    }
    return false;
}

} // namespace

std::optional<LikePattern> LikePattern::compile(const QString &pattern)
{
    auto tokens = std::make_shared<std::vector<Token>>();
    if (!parse(pattern, *tokens))
        return std::nullopt;
    LikePattern compiled;
    compiled.m_tokens = std::move(tokens);
    return compiled;
}

std::optional<bool> LikeMatch(const QString &text, const QString &pattern, bool ignoreCase)
{
    const std::optional<LikePattern> compiled = LikePattern::compile(pattern);
    if (!compiled)
        return std::nullopt;
    return compiled->matches(text, ignoreCase);
}

bool LikePattern::matches(const QString &text, bool ignoreCase) const
{
    if (!m_tokens)
        return false;
    const std::vector<Token> &tokens = *m_tokens;
    // Every token but "*" takes one character: backtracking to the last "*" is enough.
    std::size_t p = 0, starAt = 0;
    qsizetype t = 0, starText = 0;
    bool star = false;
    while (t < text.size()) {
        if (p < tokens.size() && tokens[p].kind == Token::AnyRun) {
            star = true;
            starAt = p++;
            starText = t;
        } else if (p < tokens.size() && matchesOne(tokens[p], text.at(t), ignoreCase)) {
            ++p;
            ++t;
        } else if (star) {
            p = starAt + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < tokens.size() && tokens[p].kind == Token::AnyRun)
        ++p;
    return p == tokens.size();
}
