// The program's name, as the teacher sees it: the board's title ends with it and its message
// boxes carry it as their caption; its requests to the daily-sentence service give it too.
#pragma once

inline constexpr const char kProgramName[] = "Taviro";
