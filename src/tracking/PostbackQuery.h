#pragma once
#include <string>

#include "platform/net/UrlEncode.h"

// The twelve keys of an attribution postback, in their order on the wire; the user agent
// and s1..s5 always go empty and "isApk" is always "true".
QueryParams PostbackQuery(int offerId, int affiliateId, const std::string& token, const std::string& gaid,
                          const std::string& ip);
