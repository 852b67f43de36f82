// Command-line switches: a parameter that begins with "-" or "/" followed by the switch name,
// case ignored. Only the first parameter that matches counts; whatever is written behind the name
// (after one optional ":") is the value, so "-U:my.ini" and "-Umy.ini" both give "my.ini".
#pragma once

#include <vector>

#include "platform/text.h"

namespace brennic {

bool FindSwitch(const std::vector<String>& args, const String& name, String* value = nullptr);

}  // namespace brennic
