// Console text in UTF-8.
#pragma once

#include "platform/text.h"

namespace brennic {

void ConsoleWrite(const String& text);
void ConsoleWriteLine(const String& text);
void ConsoleWriteError(const String& text);  // standard error, with a line end
// One line from standard input without its line end; false at end of input.
bool ConsoleReadLine(String& line);

}  // namespace brennic
