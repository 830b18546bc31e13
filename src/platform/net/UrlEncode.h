#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Query keys and values in the order they go on the wire; a key with an empty value
// is still sent.
using QueryParams = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes a URL query component byte by byte: ASCII letters, digits and
// "-._~" stay, every other byte becomes "%XX" with upper-case hex digits.
std::string UrlEncode(std::string_view text);

// "key=value&key=value", both sides encoded, in the given order.
std::string BuildQuery(const QueryParams& params);
