/*
 * Evaluates the C-like plural expression of a catalogue's header for a given count. The
 * constructor cuts the number of forms and the expression out of the header and tries the
 * expression once; index() then reads it anew for each count. Reader has a method for each level
 * of precedence, from ternary() down to primary(), each calling the next tighter one for its
 * operands. They share the position at_, which moves forward as tokens are taken, so the order of
 * the calls is the order of the text.
 */
#include "platform/base/PluralRule.h"

#include <cctype>

namespace {
// A recursive-descent reading of the expression that evaluates as it reads: the
// expressions are a few dozen characters and read only when a plural is shown.
class Reader {
public:
    Reader(const std::string& text, unsigned long n) : s_(text), n_(n) {}

    unsigned long whole() {
        unsigned long v = ternary();
        skip();
        // Text left over is an error: "n 1" is refused, not read as n.
        if (at_ < s_.size() && s_[at_] != ';') fail("unexpected text");
        return v;
    }

private:
    [[noreturn]] void fail(const char* what) const {
        throw std::invalid_argument(std::string("plural rule: ") + what + " at \"" + s_.substr(at_, 20) + "\"");
    }
    void skip() {
        while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
    }
    // Moves on only when the token matches, so callers can try one token after another at the same
    // place.
    bool take(const char* token) {
        skip();
        std::size_t len = std::char_traits<char>::length(token);
        if (s_.compare(at_, len, token) != 0) return false;
        // "<" is not the start of "<=", nor "!" of "!=".
        if (len == 1 && at_ + 1 < s_.size() && s_[at_ + 1] == '=' && (token[0] == '<' || token[0] == '>' || token[0] == '!' || token[0] == '='))
            return false;
        at_ += len;
        return true;
    }
    // Both branches are read whatever the condition, since reading is what moves at_ past them.
    // The last branch is a ternary again: "n==1 ? 0 : n==2 ? 1 : 2" with n = 2 takes the inner one
    // and gives 1.
    unsigned long ternary() {
        unsigned long c = either();
        if (!take("?")) return c;
        unsigned long yes = ternary();
        if (!take(":")) fail("':' missing");
        unsigned long no = ternary();
        return c ? yes : no;
    }
    // The loop joins with | because || could skip the call that reads the right-hand side, leaving
    // its text unread; both() uses & for the same reason.
    unsigned long either() {
        unsigned long v = both();
        while (take("||")) v = (both() != 0) | (v != 0);
        return v;
    }
    unsigned long both() {
        unsigned long v = equality();
        while (take("&&")) v = (equality() != 0) & (v != 0);
        return v;
    }
    unsigned long equality() {
        unsigned long v = relation();
        for (;;) {
            if (take("==")) v = v == relation();
            else if (take("!=")) v = v != relation();
            else return v;
        }
    }
    unsigned long relation() {
        unsigned long v = sum();
        for (;;) {
            if (take("<=")) v = v <= sum();
            else if (take(">=")) v = v >= sum();
            else if (take("<")) v = v < sum();
            else if (take(">")) v = v > sum();
            else return v;
        }
    }
    // The arithmetic is unsigned and wraps: with n = 0, "n-1" is the largest unsigned long, not a
    // negative number.
    unsigned long sum() {
        unsigned long v = product();
        for (;;) {
            if (take("+")) v += product();
            else if (take("-")) v -= product();
            else return v;
        }
    }
    // Dividing by zero gives 0 instead of stopping the program, so "10/n" can be tried with n = 0.
    unsigned long product() {
        unsigned long v = unary();
        for (;;) {
            if (take("*")) v *= unary();
            else if (take("/")) { unsigned long d = unary(); v = d ? v / d : 0; }
            else if (take("%")) { unsigned long d = unary(); v = d ? v % d : 0; }
            else return v;
        }
    }
    unsigned long unary() {
        if (take("!")) return !unary();
        return primary();
    }
    unsigned long primary() {
        skip();
        if (take("(")) {
            unsigned long v = ternary();
            if (!take(")")) fail("')' missing");
            return v;
        }
        if (at_ < s_.size() && s_[at_] == 'n') {
            ++at_;
            return n_;
        }
        if (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) {
            unsigned long v = 0;
            while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) v = v * 10 + (s_[at_++] - '0');
            return v;
        }
        fail("a number, n or '(' expected");
    }

    // Held by reference, so the text must outlive the reader.
    const std::string& s_;
    unsigned long n_;
    std::size_t at_ = 0;
};

// From "nplurals=2; plural=(n != 1);" this takes "2" and "(n != 1)". The "=" belongs to the
// search, so "plural" does not match inside "nplurals". A missing name gives an empty string,
// which the constructor refuses.
std::string valueOf(const std::string& header, const std::string& name) {
    std::size_t at = header.find(name + "=");
    if (at == std::string::npos) return {};
    at += name.size() + 1;
    std::size_t end = header.find(';', at);
    return header.substr(at, end == std::string::npos ? std::string::npos : end - at);
}
}  // namespace

PluralRule::PluralRule(const std::string& header) {
    const std::string count = valueOf(header, "nplurals");
    expression_ = valueOf(header, "plural");
    if (count.empty() || expression_.empty()) throw std::invalid_argument("plural rule: no nplurals or plural in \"" + header + "\"");
    try {
        forms_ = std::stoul(count);
    } catch (const std::exception&) {
        throw std::invalid_argument("plural rule: nplurals is no number: \"" + count + "\"");
    }
    if (forms_ == 0) throw std::invalid_argument("plural rule: nplurals is 0");
    // The reader goes through the same text whatever n is, so this one trial finds any syntax
    // error here rather than when a plural is shown.
    Reader(expression_, 0).whole();
}

unsigned long PluralRule::index(unsigned long n) const {
    unsigned long form = Reader(expression_, n).whole();
    // A result past the last form falls back to form 0, which exists because forms_ is at least 1:
    // with two forms, a result of 3 gives 0.
    return form < forms_ ? form : 0;
}
