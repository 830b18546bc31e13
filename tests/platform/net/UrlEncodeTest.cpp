/*
 * Checks percent-encoding of texts and the joining of pairs into a query string.
 */
#include <gtest/gtest.h>

#include "platform/net/UrlEncode.h"

TEST(UrlEncoding, KeepsUnreservedBytesAndEncodesEveryOtherByteInUpperCaseHex) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // Encoding goes by bytes: "ö" is C3 B6 in UTF-8 and gives %C3%B6. The explicit length of 3
    // keeps the text that starts with a zero byte from being empty.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"+&=?/#%", "%2B%26%3D%3F%2F%23%25"},
        {"Größe", "Gr%C3%B6%C3%9Fe"},
        {"\xE2\x9C\x93", "%E2%9C%93"},
        {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
        {"Linux 6.1.0-13-amd64 x86_64", "Linux%206.1.0-13-amd64%20x86_64"},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlEncode(c.text), c.encoded) << c.text;
}

TEST(UrlEncoding, QueryKeepsOrderAndEmptyValues) {
    EXPECT_EQ(BuildQuery({{"b", "1"}, {"a", ""}, {"c", "x y"}, {"d", ""}}), "b=1&a=&c=x%20y&d=");
    EXPECT_EQ(BuildQuery({}), "");
}
