#pragma once
#include <stdexcept>
#include <string>

// The plural rule of a catalogue's header ("nplurals=3; plural=(n%10==1 && n%100!=11 ? 0
// : ...);"): the C expression gettext evaluates to pick a form for a number.
class PluralRule {
public:
    // English: one form for 1, the other for the rest.
    PluralRule() : PluralRule("nplurals=2; plural=(n != 1);") {}
    // Throws std::invalid_argument naming what it cannot read.
    explicit PluralRule(const std::string& header);

    unsigned long forms() const { return forms_; }
    // The form for `n`, below forms().
    unsigned long index(unsigned long n) const;

private:
    unsigned long forms_ = 2;
    std::string expression_;
};
