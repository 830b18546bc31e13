/*
 * Lays out an attribution postback as an ordered list of keys and values, which BuildQuery later
 * joins into the URL.
 */
#include "tracking/PostbackQuery.h"

QueryParams PostbackQuery(int offerId, int affiliateId, const std::string& token, const std::string& gaid,
                          const std::string& ip) {
    // The real and the test postback share this list, so any change affects both.
    return {{"offerId", std::to_string(offerId)},
            {"affid", std::to_string(affiliateId)},
            {"token", token},
            {"gaid", gaid},
            {"userAgent", ""},
            {"s1", ""},
            {"s2", ""},
            {"s3", ""},
            {"s4", ""},
            {"s5", ""},
            {"isApk", "true"},
            {"ip", ip}};
}
