#pragma once

#include <string>

// How the motto fetch treats the HTTP answers of the daily-sentence service.

enum class ReplyStep { ReadBody, FollowRedirect, TooManyRedirects, FailedStatus };

// What to do with an answer of this status after `redirectsFollowed` redirects: only 200
// carries the sentence; 301, 302, 303, 307 and 308 send the request on, up to
// fetch_bounds::kRedirects times; every other status is a failed fetch.
ReplyStep StepForStatus(int status, int redirectsFollowed);

// The messages of a failed fetch that the system has no words for.
std::string FailedStatusText(int status);
inline constexpr const char kTooManyRedirectsText[] = "每日一句的网址转向太多次，已停止获取。";
inline constexpr const char kNoSentenceText[] = "每日一句服务器的回复里没有句子。";
