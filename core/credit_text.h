#pragma once

#include <string>

// The text of the About box's scrolling credits: 27 lines joined with "|".
// No line ends with a marker, so every line is body text.
std::string CreditText();
