// The program's own executable file.
#pragma once
#include <string>

// The full path of the running exe.
std::string ExecutablePath();
// Its file name without the extension, the caption of the validation prompts.
std::string ExecutableTitle();
