#pragma once

#include <string>

// The whole motto body when the daily sentence cannot be fetched.
inline constexpr const char kMottoFallback[] = "网络错误，请手动撰写";

// The motto body from the service's reply (GBK): the "note" value, "\r\n\t", the "content"
// value. The values are cut out byte for byte by the reply's compact layout, without JSON
// parsing or escapes. Searches walk whole characters, so a marker never matches starting
// on the second byte of a double-byte character. A key missing from the reply gives an
// empty value.
std::string ExtractMottoText(const std::string& reply);

// Whether the reply holds a sentence at all: a "note" or a "content" value with text in it.
// An error page, a login page, an empty or cut-off reply holds none; such a fetch has failed.
bool HoldsSentence(const std::string& reply);

// Whether the start of a reply already decides what ExtractMottoText makes of the whole
// reply: both values have arrived with their end markers. Nothing that follows can change
// them, so reading may stop there even while the server keeps the connection open.
bool SentenceArrived(const std::string& replyStart);
