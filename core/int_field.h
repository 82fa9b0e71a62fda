#pragma once

#include <string>

// How the dialogs read a number box: the same acceptance rules and prompts
// as the dialog data exchange of the framework the dialogs follow.

enum class IntFieldError { None, NotInteger, OutOfRange };

// The prompt for a box that holds no integer.
extern const char kIntegerPrompt[];

// Reads `text` as a decimal integer: blanks or tabs before and after, an
// optional sign, at least one digit and nothing else. A number beyond the
// range of int counts as no integer. A value outside [minValue, maxValue]
// is OutOfRange. `*value` is set to the number read unless the result is
// NotInteger, so a dialog can keep a refused value as it was typed.
IntFieldError ReadIntField(const std::string& text, int minValue, int maxValue, int* value);

// The prompt for a value outside its range, with both bounds in decimal.
std::string RangePrompt(int minValue, int maxValue);
