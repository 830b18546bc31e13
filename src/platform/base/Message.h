#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// A text shown to a player, kept as what it is made of, so that it reads in the language
// chosen when it is drawn, and again in another one chosen later. One made from a plain
// string shows that string as it stands (a number, a name, a server's answer); one made
// by tr() or trn() is looked up in the catalogues when shown. Its arguments fill the
// placeholders of the text in turn: "%d" and "%s" take the next one, "%2$d" the second,
// "%%" is a per cent sign.
class Message {
public:
    Message() = default;
    Message(std::string literal) : literal_(std::move(literal)) {}
    Message(const char* literal) : literal_(literal ? literal : "") {}

    // `id` (and `plural`) must outlive the message: they are the literals tr() marks.
    static Message Translated(const char* id, const char* plural = nullptr, unsigned long count = 0);

    // Fills the next placeholder.
    Message& arg(Message value);
    Message& arg(long number);

    // The text in the language in use; kept until the language changes.
    const std::string& str() const;
    operator const std::string&() const { return str(); }

    bool empty() const { return !id_ && literal_.empty() && args_.empty(); }
    void clear() { *this = Message(); }
    // The catalogue's key of a translated message; null for a plain string.
    const char* id() const { return id_; }
    const char* plural() const { return plural_; }
    const std::vector<Message>& args() const { return args_; }

    // Two messages are the same when they are made the same way (so they read alike in
    // every language); a message and a string when it reads as the string now.
    friend bool operator==(const Message& a, const Message& b);
    friend bool operator==(const Message& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const Message& a, const char* b) { return a.str() == b; }

private:
    const char* id_ = nullptr;
    const char* plural_ = nullptr;
    unsigned long count_ = 0;
    std::string literal_;
    std::vector<Message> args_;
    mutable std::string shown_;
    mutable unsigned shownIn_ = 0;
    mutable bool shownOnce_ = false;
};

std::ostream& operator<<(std::ostream& out, const Message& message);

// The translation calls, and what xgettext looks for (--keyword=tr --keyword=trn:1,2
// --keyword=N_): tr("Resume"), trn("%d bomb left", "%d bombs left", n).arg(n), and N_
// for a text kept in a table and handed to tr() later.
inline Message tr(const char* id) { return Message::Translated(id); }
inline Message trn(const char* one, const char* many, unsigned long count) {
    return Message::Translated(one, many, count);
}
constexpr const char* N_(const char* id) { return id; }

// Fills the placeholders of `format` with `args` in turn (see Message).
std::string FillPlaceholders(const std::string& format, const std::vector<std::string>& args);
