/*
 * Sorts the HTTP status of an answer into reading, following or failing and words the failure for
 * the user; it keeps no state, so the caller counts the redirects.
 */
#include "core/motto_reply.h"

#include "core/fetch_bounds.h"

namespace {

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

ReplyStep StepForStatus(int status, int redirectsFollowed)
{
    if (status == 200) return ReplyStep::ReadBody;
    if (!IsRedirect(status)) return ReplyStep::FailedStatus;
    return redirectsFollowed < fetch_bounds::kRedirects ? ReplyStep::FollowRedirect
                                                        : ReplyStep::TooManyRedirects;
}

std::string FailedStatusText(int status)
{
    return "每日一句服务器没有给出句子（HTTP " + std::to_string(status) + "）。";
}
