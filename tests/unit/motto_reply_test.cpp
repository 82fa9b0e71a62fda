/*
 * Checks what is done with an HTTP reply, given its status and the number of redirects already
 * followed: read the body, follow, or give up with one of two failures.
 */
#include "core/motto_reply.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
    int status;
    int redirectsFollowed;
    ReplyStep step;
};

// The count excludes the redirect at hand: with 4 behind it the fifth is followed, with 5 it is
// refused. 304 is refused despite its 3xx number, and 204 although it reports success.
constexpr StepCase kStepCases[] = {
    {200, 0, ReplyStep::ReadBody},         {200, 5, ReplyStep::ReadBody},
    {301, 0, ReplyStep::FollowRedirect},   {302, 4, ReplyStep::FollowRedirect},
    {303, 1, ReplyStep::FollowRedirect},   {307, 2, ReplyStep::FollowRedirect},
    {308, 3, ReplyStep::FollowRedirect},   {301, 5, ReplyStep::TooManyRedirects},
    {302, 6, ReplyStep::TooManyRedirects}, {304, 0, ReplyStep::FailedStatus},
    {204, 0, ReplyStep::FailedStatus},     {404, 0, ReplyStep::FailedStatus},
    {500, 0, ReplyStep::FailedStatus},     {0, 0, ReplyStep::FailedStatus},
};

TEST(MottoReply, OnlyTwoHundredIsReadAndAtMostFiveRedirectsAreFollowed)
{
    for (const StepCase& c : kStepCases) {
        EXPECT_EQ(StepForStatus(c.status, c.redirectsFollowed), c.step)
            << c.status << " after " << c.redirectsFollowed;
    }
}

}  // namespace
