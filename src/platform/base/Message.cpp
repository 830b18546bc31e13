/*
 * Turns a message into text only when it is asked for: str() looks the key up in the catalogues,
 * renders the arguments in the same way and hands both to FillPlaceholders(). The result is kept
 * in the message until Translation::Generation() changes or arg() adds an argument. Equality
 * compares what two messages are made of, so it needs no lookup.
 */
#include "platform/base/Message.h"

#include <cstring>
#include <ostream>

#include "platform/base/Translation.h"

Message Message::Translated(const char* id, const char* plural, unsigned long count) {
    Message m;
    m.id_ = id;
    m.plural_ = plural;
    m.count_ = count;
    return m;
}

Message& Message::arg(Message value) {
    args_.push_back(std::move(value));
    shownOnce_ = false;
    return *this;
}

Message& Message::arg(long number) { return arg(Message(std::to_string(number))); }

const std::string& Message::str() const {
    if (!id_ && args_.empty()) return literal_;
    const unsigned generation = Translation::Generation();
    // Arguments are held by value and given out only as const, so nothing but the language or
    // arg() can make the kept text stale.
    if (shownOnce_ && shownIn_ == generation) return shown_;
    std::string format = id_ ? std::string(plural_ ? Translation::Plural(id_, plural_, count_) : Translation::Text(id_))
                             : literal_;
    std::vector<std::string> filled;
    filled.reserve(args_.size());
    for (const Message& a : args_) filled.push_back(a.str());
    shown_ = FillPlaceholders(format, filled);
    shownIn_ = generation;
    shownOnce_ = true;
    return shown_;
}

bool operator==(const Message& a, const Message& b) {
    // Keys are compared by content, as equal literals may have different addresses; null equals
    // only null.
    auto same = [](const char* x, const char* y) { return x == y || (x && y && std::strcmp(x, y) == 0); };
    return same(a.id_, b.id_) && same(a.plural_, b.plural_) && a.count_ == b.count_ && a.literal_ == b.literal_ &&
           a.args_ == b.args_;
}

std::ostream& operator<<(std::ostream& out, const Message& message) { return out << message.str(); }

std::string FillPlaceholders(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 8);
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        std::size_t j = i + 1;
        if (format[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        // "%2$d": the second argument, wherever it stands.
        std::size_t position = 0;
        std::size_t k = j;
        while (k < format.size() && format[k] >= '0' && format[k] <= '9') position = position * 10 + (format[k++] - '0');
        // "%2$d" gives position 2 and index 1. In "%5d" no "$" follows the digits, so j stays on
        // the "5", no conversion is found and the text comes out unchanged.
        const bool positional = k > j && k < format.size() && format[k] == '$' && position > 0;
        const std::size_t index = positional ? position - 1 : next;
        if (positional) j = k + 1;
        while (j < format.size() && format[j] == 'l') ++j;
        if (j < format.size() && (format[j] == 'd' || format[j] == 's' || format[j] == 'u' || format[j] == 'i')) {
            // A placeholder without an argument vanishes. Positional ones leave `next` alone:
            // "%2$d %s" with a and b gives "b a".
            if (index < args.size()) out += args[index];
            if (!positional) ++next;
            i = j;
        } else {
            out += format[i];
        }
    }
    return out;
}
